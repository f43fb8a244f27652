#pragma once
// The terminal's two bases of plain forms: TFBaseForm (forms and dialogs) and
// TFBaseRaporDialog (report and picker dialogs with "Yazdır", "Düzenle" and "Çıkış" below).
// Both are the shared base form; the terminal's behaviour (the user's theme when shown, no
// window place, no caption translation) is the one formDavranisiniKur() hands in, so the
// shared dialogs the terminal links (lookup, rates) behave the same. Descendants that handle
// FormShow call the base first. The document base TFBaseHareket goes beside them.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

namespace kaspo {

class TFBaseForm : public talvo::TFBaseForm {
    Q_OBJECT
public:
    explicit TFBaseForm(QWidget* parent = nullptr);
};

class TFBaseRaporDialog : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFBaseRaporDialog(QWidget* parent = nullptr);

    // cxGroupBox1 is the bottom box of the buttons; their handlers are the descendants'.
    QPushButton* BtnYazdir = nullptr;
    QPushButton* BtnDuzenle = nullptr;
    QPushButton* BtnCikis = nullptr;
    QWidget* cxGroupBox2 = nullptr;   // the descendant's content
};

} // namespace kaspo
