// The toolkit's floor for bench/startup.sh: a bare frameless Qt Widgets window of the
// configuration program's main window size (800x596) with one push button, nothing
// else. tira's start-up is measured as a ratio to this program's, in the same run.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("startup reference"));
    window.resize(800, 596);
    QPushButton button(QStringLiteral("OK"), &window);
    button.move(617, 563);
    window.show();
    return QApplication::exec();
}
