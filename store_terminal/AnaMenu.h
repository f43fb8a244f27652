#pragma once
// The terminal's main menu "kaspo.v2": made hidden at start-up, shown modally by the login
// for the rest of the run; closing it ends the program. Its sixteen buttons come from one
// table (form number, caption, screen); when shown it loads the user's terminal settings
// and personal preferences, fills the data module's caches and shows the buttons the user
// holds the view right for. Each screen opens modally through the screen registry.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaseForm.h"

#include <QList>

namespace kaspo {

class TDm;

// A button of the menu: its object name, form number (888888: everybody), caption, and the
// screen it opens (none: BİLGİ, ÇIKIŞ, and SATIŞ, which chooses by the settings).
struct MenuDugmesi {
    const char* ad;
    int tag;
    const char* baslik;
    const char* ekran;
    bool buyut;   // the screen opens maximised
};
inline constexpr int kHerkeseAcik = 888888;
const QList<MenuDugmesi>& menuDugmeleri();

// The personal preferences of [KisiselTercihler] in their order into the data module: texts
// as stored; a whole number empty is 0, one that is not a number ends the reading silently
// (the keys after it keep their values).
void kisiselTercihleriOku(TDm& dm);

class TFrmAnaMenu : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFrmAnaMenu(QWidget* parent = nullptr);

    // In the table's order; BtnSatis ... cxButton4.
    QList<QPushButton*> dugmeler;
    QPushButton* BtnSatis = nullptr;
    QPushButton* cxButton1 = nullptr;   // "BİLGİ"
    QPushButton* cxButton3 = nullptr;   // "YAZICI"
    QPushButton* cxButton4 = nullptr;   // "ÇIKIŞ"
    QMenu* pm1 = nullptr;               // the information menu
    QAction* BilgiModel1 = nullptr;
    QAction* BilgiCari1 = nullptr;
    QAction* BilgiMt1 = nullptr;

    // A screen button: its screen with its Tag, when the user still holds the right.
    void dugmeClick(int i);
    void BtnSatisClick();
    void cxButton1Click();
    void cxButton3Click();
    void cxButton4Click();

protected:
    void FormShow() override;
};

} // namespace kaspo
