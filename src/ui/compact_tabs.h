#pragma once
// The page tabs with a sixth of the usual space beside each caption, so that
// all six pages' tabs fit the width of the fixed-size window without
// scrolling.

class QTabBar;

// Gives the tab bar a style of its own that follows the application's style
// in everything but that space. The style belongs to the tab bar.
void MakeTabsCompact(QTabBar* tabs);
