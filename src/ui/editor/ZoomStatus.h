#pragma once

#include <QWidget>

class QLabel;

namespace kvor::svg {
class SvgView;
}

// The zoom of the plate in the status bar: the scale it is shown at, and buttons to zoom out,
// zoom in, fit the whole plate and show it at its real size.
class TZoomStatus : public QWidget {
    Q_OBJECT

public:
    TZoomStatus(kvor::svg::SvgView* aView, QWidget* aParent);

    QLabel* lblZoom() const { return FZoom; }

private:
    void ShowZoom();

    kvor::svg::SvgView* FView;
    QLabel* FZoom;
};
