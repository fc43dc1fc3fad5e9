// What a screen reader hears when a film is opened: each information label announces its new text,
// and keeps its name, the caption's.
#include <QAccessible>
#include <QWidget>
#include <string>
#include <vector>

#include "app/SummaryLabels.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"

namespace {

// One accessibility event as Hear received it; removed and inserted stay empty unless the event is
// a TextUpdated one, so other kinds compare only by type and object.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    std::string removed;
    std::string inserted;
};

// Filled by Hear and read by the test; each Listening constructor clears it, so it holds only
// events raised while the newest Listening lives.
std::vector<Heard> g_heard;

void Hear(QAccessibleEvent* event)
{
    Heard heard{event->type(), event->object(), {}, {}};
    if (event->type() == QAccessible::TextUpdated) {
        // The cast holds because Qt raises TextUpdated events as QAccessibleTextUpdateEvent
        // objects.
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        heard.removed = update->textRemoved().toStdString();
        heard.inserted = update->textInserted().toStdString();
    }
    g_heard.push_back(heard);
}

// Takes what would go to the accessibility bus, while it lives.
class Listening {
public:
    // installUpdateHandler returns the handler it replaces; keeping it lets the destructor put it
    // back. Copying is deleted so that restore happens exactly once.
    Listening() : m_previous(QAccessible::installUpdateHandler(&Hear)) { g_heard.clear(); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { QAccessible::installUpdateHandler(m_previous); }

private:
    QAccessible::UpdateHandler m_previous;
};

using AnnouncementTest = ProgramTest;

TEST_F(AnnouncementTest, OpeningAFilmAnnouncesEachLabelsNewTextOnce)
{
    const TestFile first = MacBinaryNetgameFilm();
    const TestFile second = MacBinaryEightPlayerFilm();
    const auto firstPath = WriteFile("Hill.mac", first.bytes);
    const auto secondPath = WriteFile("Northern.mac", second.bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(firstPath);
        // Listening starts only after the first film is open, so the first film's texts are what
        // each update removes and nothing from that first Open is counted.
        const Listening listening;
        window.Open(secondPath);
        for (std::size_t i = 0; i < SummaryLabelIds.size(); ++i) {
            QObject* label = UiTest::WidgetOf(*CWnd::FromHandle(window.Handle())->GetDlgItem(SummaryLabelIds[i]));
            std::vector<std::string> updates;
            for (const Heard& heard : g_heard) {
                // Checked against every recorded event, not only text updates: a label must never
                // change its name.
                EXPECT_FALSE(heard.type == QAccessible::NameChanged && heard.object == label) << "named by its caption";
                if (heard.type == QAccessible::TextUpdated && heard.object == label)
                    updates.push_back(heard.removed + " -> " + heard.inserted);
            }
            // A label reading the same in both films must stay silent; otherwise exactly one
            // update is expected, so a label going from "a" to "b" must give {"a -> b"} and
            // nothing else.
            const std::vector<std::string> expected =
                first.labels[i] == second.labels[i]
                    ? std::vector<std::string>{}
                    : std::vector<std::string>{first.labels[i] + " -> " + second.labels[i]};
            EXPECT_EQ(updates, expected) << "label " << i;
        }
    });
}

}  // namespace
