#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "shell/app_state.h"
#include "shell/screen.h"

namespace skylore {

// Pixels from twips at the screens' 15 twips a pixel.
constexpr int px(int twips) { return (twips + 7) / 15; }

// Reads a picture once and keeps it for the run; a missing or unreadable
// picture throws DataFileError naming the file.
const QPixmap& picture(const FileLocations& files, const std::string& name);

// The mouse cursor of clickable controls (the hand), and of the others.
const QCursor& hand_cursor(const FileLocations& files);

QFont font_of(const char* family, double points, bool bold = false, bool italic = false);

// A label placed at a pixel position, sized to its text unless a size is given.
QLabel* make_label(QWidget* parent, const QString& text, int x, int y, const QFont& font, const QColor& colour,
                   int width = 0, int height = 0);
QPushButton* make_button(QWidget* parent, const QString& text, int x, int y, int width, int height,
                         const QFont& font);

// The window of one main screen. It draws what its screen's logic holds
// (`sync`) and forwards events; the close box asks the logic first.
class ScreenView : public QWidget {
public:
    ScreenView(Screen& logic, const FileLocations& files, int width, int height);

    // Redraws the widgets from the logic's state.
    virtual void sync() {}
    // Called by the host once the logic's load step has run.
    virtual void opened() { sync(); }
    // Hides the window without asking the logic (the program moves on).
    void close_silently();
    void set_background(const std::string& picture_name);
    // Places the window as every screen opens: centred, lifted 200 twips.
    void center_on_screen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Screen& logic_;
    const FileLocations& files_;
    QPixmap background_;
    bool closing_silently_ = false;
};

}  // namespace skylore
