#pragma once

#include <QDialog>
#include <QMainWindow>

// The behaviour every window of the program shares: the system's menu font, centring on the
// monitor under the mouse pointer, and images that follow the window's screen resolution.
// It is a template so that both dialogs (TkvForm) and the main window
// (TkvFormOf<QMainWindow>) get it; both instantiations are compiled in kvForm.cpp.
template <class TBase>
class TkvFormOf : public TBase {
public:
    explicit TkvFormOf(QWidget* aParent = nullptr, Qt::WindowFlags aFlags = {});

    // The resolution the window is shown at: 96 times its device pixel ratio.
    int CurrentPPI() const;
    // The resolution the window's images were last made for.
    int ImagePPI();

    // Centres the window on the work area of the monitor nearest to the mouse pointer,
    // shrinking it to that area when it is larger.
    void CenterOnMouseScreen();
    // True when the point lies in the work area of any monitor.
    static bool IsPointOnScreen(int X, int Y);

protected:
    // Takes over the system's menu font.
    virtual void UpdateFont();
    // Remakes the window's images for NewDPI; overrides reload theirs, then call this.
    virtual void SetImages(int NewDPI);
    // The window now shows at another resolution.
    virtual void FormAfterMonitorDpiChanged(int OldDPI, int NewDPI);

    bool event(QEvent* aEvent) override;

    int FImagePPI = 0;
};

extern template class TkvFormOf<QDialog>;
extern template class TkvFormOf<QMainWindow>;

using TkvForm = TkvFormOf<QDialog>;
