// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "app/ImageView.h"
#include "app/PageEnvironment.h"
#include "controls/ColorBox.h"
#include "image/Color.h"
#include "viscolor/Slots.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

// The page "VisColor", the colour editor: the ten colour slots with the radio buttons that
// choose where a pick goes, the palette (a copy of the main bitmap) to pick from, the
// visualisation preview, the three glyph sheets, and the commands that load the main
// bitmap, load and save the colour files and suggest colours.
//
// The slots' colours are the document's: the boxes show them, and every assignment to a
// box, whoever makes it, becomes the document's command to take that colour (which runs
// the slot's handler there). The track bar's position is the document's too.
class VisColorPage : public QWidget {
    Q_OBJECT

  public:
    // The page's controls, under the names the layout gives them.
    struct Controls {
        QLabel* LabelRGB = nullptr;
        QRadioButton* rabVisBack = nullptr;
        QRadioButton* RabVisFore = nullptr;
        QRadioButton* radTextBack = nullptr;
        QRadioButton* RadioButton1 = nullptr;
        QRadioButton* RadioButton2 = nullptr;
        QRadioButton* RadioButton3 = nullptr;
        QRadioButton* RadioButton4 = nullptr;
        QRadioButton* RadioButton5 = nullptr;
        QRadioButton* rabVisTop = nullptr;
        QRadioButton* RabVisBottom = nullptr;
        QSlider* TrbVisualisation = nullptr;
        TColorBox* clrCurrent = nullptr;
        TColorBox* clr1 = nullptr;
        TColorBox* clr2 = nullptr;
        TColorBox* Clr3 = nullptr;
        TColorBox* Clr4 = nullptr;
        TColorBox* clr5 = nullptr;
        TColorBox* clr6 = nullptr;
        TColorBox* Clr7 = nullptr;
        TColorBox* Clr8 = nullptr;
        TColorBox* clr9 = nullptr;
        TColorBox* clr10 = nullptr;
        TImage* imgVisColorMain = nullptr;
        TImage* imgVisColorExample = nullptr;
        TImage* imgText = nullptr;
        TImage* imgNumbers = nullptr;
        TImage* imgPlay = nullptr;
        QPushButton* btnLoad = nullptr;
        QPushButton* btnLoadViscolor = nullptr;
        QPushButton* btnSaveVisual = nullptr;
        QPushButton* btnSuggestColors = nullptr;  // in the free space of the button row
        // The warning marks beside the text, numbers and play pairs (in the order of the
        // glyph sheets): shown while the pair's contrast is too low to read.
        std::array<QLabel*, 3> contrastMarks{};
        // Above the picture: whether the skin's files are the finished skin.
        QCheckBox* chkFinish = nullptr;
        // The way through the program, above the button row, on the first run until the
        // first picture is loaded.
        QLabel* lblGuide = nullptr;
    };

    // The guide's text.
    static constexpr const char* kGuideText =
        "Load or drop a picture, suggest or pick colours, choose a template and mask, Save skin";

    // The filter of "Load color"'s dialog (OdlViscolor).
    static constexpr const char* OdlViscolorFilter = "viscolor|viscolor.txt";

    explicit VisColorPage(PageEnvironment& environment, QWidget* parent = nullptr);

    const Controls& controls() const noexcept { return ui_; }

    // Shows the document anew: its images, and the slots' colours in their boxes.
    void refresh();

    // Shows or hides the guide. Loading a picture hides it for good.
    void showGuide(bool shown);

    // The creation event's choice: the first slot, as if its radio button were clicked.
    void selectFirstSlot();
    // A colour box beneath the page control, which nobody sees or reaches: its
    // double-click opens the colour dialog and its change runs the grid's handler.
    void takeGridBox(TColorBox* box);

    // The radio button's tag, the slot number it selects (0 for other objects).
    static int tagOf(const QObject* sender);
    // The box a palette pick goes into.
    TColorBox* selectedColorBox() const noexcept { return SelectedColorBox; }

    // ---- The handlers ----
    void RadioButtonClick(QObject* Sender);
    void imgVisColorMainMouseMove(QObject* Sender, Qt::MouseButtons Buttons,
                                  Qt::KeyboardModifiers Modifiers, int X, int Y);
    void imgVisColorMainClick(QObject* Sender);
    void ColorDblClick(QObject* Sender);
    void clrMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers,
                      int X, int Y);
    void clrDragOver(QObject* Sender, QObject* Source, int X, int Y, bool& Accept);
    void clrDragDrop(QObject* Sender, QObject* Source, int X, int Y);
    // A slot's new colour (or the track bar's new position) into the document, which runs
    // the handler: the preview's full redraw, the grid, or a glyph sheet's rebuild.
    void clr1ColorChange(QObject* Sender);
    void clr2ColorChange(QObject* Sender);
    void ClrTextChange(QObject* Sender);
    void clrNumbersChange(QObject* Sender);
    void ClrPlayChange(QObject* Sender);
    void btnLoadClick(QObject* Sender);
    void btnLoadViscolorClick(QObject* Sender);
    void btnSaveVisualClick(QObject* Sender);
    void btnSuggestColorsClick(QObject* Sender);
    void clrCopy(QObject* Sender);
    void clrPaste(QObject* Sender);
    // The finishing option: the check box's state into the document.
    void chkFinishClick(QObject* Sender);

    // "Load main" once the file is chosen (also for a dropped picture and the command
    // line): read the picture; when it is not 275 x 116, ask in "Fit picture" how to fit
    // it (Cancel leaves everything as it was); then cut, compose, overlay and reset the
    // colour editor.
    void loadMainPicture(const QString& path, QObject* Sender);
    // "Load color" once the file is chosen (also for a dropped colour file).
    void loadVisColorFile(const QString& path);

  private:
    void build();
    void buildTools();
    void wire();
    void wireTools();
    void buildFinish();
    TImage* makeImage(plimor::SkinImage& image, int left, int top);

    // The colour slot the box holds (1 to 10), or 0 for any other object.
    int slotOf(const QObject* box) const;
    TColorBox* slotBox(int slot) const;
    // A change handler: the sender's colour into its slot, whose handler runs; for
    // another sender, the handler alone.
    void colorChange(QObject* Sender, plimor::SlotHandler handler);
    // Every colour the user gives to slots (a palette pick, the dialog, a drop, a paste,
    // the suggestion) goes through here, one user action at a time.
    void assignSlotColors(const std::vector<plimor::SlotColor>& colors);
    // The same for one box: a slot goes through assignSlotColors; any other box is simply
    // assigned.
    void assignBoxColor(TColorBox* box, plimor::Color color);
    // Shows or hides each glyph pair's warning mark for the slots' colours now.
    void UpdateContrastMarks();

    PageEnvironment& env_;
    Controls ui_;
    QList<TImage*> images_;
    TColorBox* SelectedColorBox = nullptr;
    plimor::Color ColorDialogColor = plimor::kBlack;  // the colour last confirmed in the dialog
};
