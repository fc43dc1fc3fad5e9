#pragma once

// A window kept from the user's input while a modal window it owns is up, as Windows keeps a disabled
// window: clicks, keys, the wheel, the pointer's comings and goings and the close box do not reach it
// or its controls, and a click on it or its activation brings up the modal window instead. Its other
// windows, and what the program itself does with it, are left alone.
#include <QObject>
#include <QPointer>
#include <QWidget>

class OwnerInputBlock : public QObject {
public:
    OwnerInputBlock(QWidget& owner);
    ~OwnerInputBlock() override;
    OwnerInputBlock(const OwnerInputBlock&) = delete;
    OwnerInputBlock& operator=(const OwnerInputBlock&) = delete;

    // The window brought up in the owner's place.
    void SetModalWindow(QWidget& window) { m_modalWindow = &window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool WithinOwner(QObject* object) const;
    void BringUpModalWindow();

    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_modalWindow;
};
