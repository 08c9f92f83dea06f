// The baseline of the start-up benchmark: an empty Qt 6 main window of the
// size ours opens at in the Fusion style, with the same quit-after-first-paint switch. With
// "--text" it shows one line of text, which shows what drawing any text at
// all costs.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/quit_after_first_paint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(469, 326);
  if (app.arguments().contains(QStringLiteral("--text"))) {
    window.setCentralWidget(new QLabel(QStringLiteral("Жесткость шпиндельного узла, даН/мкм")));
  }
  QuitAfterFirstPaint quitAfterFirstPaint;
  quitAfterFirstPaint.WatchIfRequested(&window);
  window.show();
  return app.exec();
}
