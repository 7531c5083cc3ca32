#pragma once

#include <QWidget>

class QScrollBar;

namespace kvor::svg {

class SvgView;

// A zoomable SvgView with the scroll bars that it needs while the drawing is larger than it.
class SvgScrollView : public QWidget {
    Q_OBJECT

public:
    explicit SvgScrollView(QWidget* parent = nullptr);

    SvgView* view() const { return view_; }
    QScrollBar* horizontalBar() const { return horizontal_; }
    QScrollBar* verticalBar() const { return vertical_; }

private:
    // Ranges, pages and positions of the bars from the view's zoom; a bar shows only when it
    // has a range.
    void updateBars();

    SvgView* view_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
};

} // namespace kvor::svg
