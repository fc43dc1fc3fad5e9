#pragma once

#include <vector>

#include "framework/include/CWnd.h"

// Keeps a resizable dialog's controls in place as it grows: each control keeps its distance from the
// edges it is anchored to, taken from where the template put it.
class WindowLayout {
public:
    enum Anchor : unsigned {
        Fixed = 0,
        Right = 1,   // follows the right edge
        Bottom = 2,  // follows the bottom edge
        Width = 4,   // grows with the width
        Height = 8,  // grows with the height
    };
    struct Rule {
        int id;
        unsigned anchor;
    };

    // Notes the dialog's client size and each control's rectangle as they are now.
    void Capture(CWnd& dialog, const std::vector<Rule>& rules);
    // Moves the controls for a client area of cx by cy.
    void Apply(CWnd& dialog, int cx, int cy) const;

private:
    struct Placed {
        Rule rule;
        CRect rect;
    };
    std::vector<Placed> m_placed;
    int m_cx = 0;
    int m_cy = 0;
};
