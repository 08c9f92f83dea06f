#pragma once
// The window opens at the size, place and page it was closed with, kept in
// the user's settings.

class QTabWidget;
class QWidget;

// Keeps the window's geometry (with its maximised state) and its page.
void RememberWindowPlace(const QWidget& window, const QTabWidget& pages);

// Puts back what RememberWindowPlace kept. What is missing or unreadable
// leaves the window as it is; a geometry off every screen is moved onto the
// screen, one larger than the screen opens maximised on it, and a page the
// window does not have leaves the page as it is.
void RestoreWindowPlace(QWidget& window, QTabWidget& pages);
