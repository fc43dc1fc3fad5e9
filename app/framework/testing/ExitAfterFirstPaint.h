#pragma once

// Start-up measurements (bench/startup): with REELWRIGHT_EXIT_AFTER_SHOW=1 in the environment a program
// ends as soon as its first window has painted, so timing it from outside measures start-up to first paint.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

class ExitAfterFirstPaint : public QObject {
public:
    static void InstallIfAsked()
    {
        const char* asked = std::getenv("REELWRIGHT_EXIT_AFTER_SHOW");
        if (!asked || std::strcmp(asked, "1") != 0)
            return;
        static ExitAfterFirstPaint filter;
        QApplication::instance()->installEventFilter(&filter);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Runs once this paint pass, and the flush to the screen that ends it, are done.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};
