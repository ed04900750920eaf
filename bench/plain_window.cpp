// The baseline of the launch and memory measurements in
// bench/launch_and_memory.sh: the least a Qt Widgets program does that shows
// text and a menu, as every screen of the game does. A window of a board's
// size with a menu bar and one text label (drawing text loads the font stack,
// which a window without text never does).
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("plain");
    auto* menu_bar = new QMenuBar(&window);
    menu_bar->addMenu("Level")->addAction("Level 1");
    menu_bar->addMenu("Help")->addAction("About");
    const int top = menu_bar->sizeHint().height();
    menu_bar->setGeometry(0, 0, 780, top);
    auto* label = new QLabel("Welcome aboard for a journey through space", &window);
    label->move(20, top + 20);
    label->adjustSize();
    window.setFixedSize(780, 515 + top);
    window.show();
    return application.exec();
}
