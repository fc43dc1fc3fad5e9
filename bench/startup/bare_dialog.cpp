// The yardstick for Reelwright's start-up: a plain Qt dialog with the same kinds and number of widgets as
// the main dialog, started the same way and, like the Reelwright measured, ending after its first paint
// (ExitAfterFirstPaint.cpp is linked into both).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QDialog dialog;
    dialog.setWindowTitle("Bare dialog");
    auto* layout = new QVBoxLayout(&dialog);

    auto* files = new QGroupBox("Files");
    auto* filesLayout = new QGridLayout(files);
    filesLayout->addWidget(new QLabel("Input:"), 0, 0);
    filesLayout->addWidget(new QLineEdit, 0, 1);
    filesLayout->addWidget(new QPushButton("&Open..."), 0, 2);
    filesLayout->addWidget(new QLabel("Output:"), 1, 0);
    filesLayout->addWidget(new QLineEdit, 1, 1);
    filesLayout->addWidget(new QPushButton("&Convert"), 1, 2);
    filesLayout->addWidget(new QCheckBox("C&haracter Warning"), 2, 1);
    layout->addWidget(files);

    auto* information = new QGroupBox("Information");
    auto* informationLayout = new QFormLayout(information);
    for (const char* caption : {"Name:", "MacBinary Name:", "Map:", "Netgame Type:", "Players:", "Difficulty:",
                                "Teams:", "Veterans:", "Player Names:"})
        informationLayout->addRow(caption, new QLabel);
    layout->addWidget(information);

    dialog.show();
    return dialog.exec();
}
