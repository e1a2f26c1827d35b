// The baseline of bench_spusteni: an empty Qt main window of the program's first size, built
// with the same flags as the program; nothing else.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QMainWindow okno;
    okno.resize(710, 590);
    okno.show();
    return aplikace.exec();
}
