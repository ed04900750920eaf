// An empty Qt window of a board's size: the baseline of the launch and memory
// measurements in bench/launch_and_memory.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("empty");
    window.setFixedSize(780, 535);
    window.show();
    return application.exec();
}
