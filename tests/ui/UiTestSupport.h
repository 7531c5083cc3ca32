#pragma once

// Helpers for driving modal windows from a test: the action runs once the window is up.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs aAction on the modal window that appears next (polling every 10 ms), so that a test can
// inspect and close a window whose exec() it is blocked in.
inline void WhenModal(std::function<void(QWidget*)> aAction)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, aAction = std::move(aAction)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        aAction(modal);
    });
    poll->start();
}

template <class T>
T* Child(QWidget* aParent, const char* aName)
{
    return aParent->findChild<T*>(QLatin1String(aName));
}
