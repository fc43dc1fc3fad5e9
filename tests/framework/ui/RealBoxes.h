#pragma once

// Drives Qt's own modal boxes in a test: acts on the next one of a kind once it is shown and active.
#include <QApplication>
#include <QTimer>
#include <functional>

template <class Box> void WhenBoxShown(std::function<void(Box*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
}
