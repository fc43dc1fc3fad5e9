// Linked into the programs the start-up measurement times: each ends as soon as its first window has
// painted, so timing it from outside measures start to first paint.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

class ExitAfterFirstPaint : public QObject {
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

// Runs as the application object is made, before the program's own code.
void Install()
{
    static ExitAfterFirstPaint filter;
    QCoreApplication::instance()->installEventFilter(&filter);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
