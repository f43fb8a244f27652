#pragma once
// "Note": the logged-in user's personal notes, today's active ones at first, with the editor
// "Note Ekle/Düzenle" for a new or a chosen note.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFNote : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFNote(QWidget* parent = nullptr);
    ~TFNote() override;

    // The open list, whose refresh flag the editor sets; nullptr when none is open.
    static TFNote* acik();

    MemTable mt;   // Id, Tarih, Baslik, Metin, Aktif
    GridView* dbgTV = nullptr;
    QCheckBox *chkBugun = nullptr, *chkTum = nullptr, *chkPasif = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;
    QMenu* pmEkle = nullptr;    // grid context menu: "Ekle"
    QMenu* pmSatir = nullptr;   // row menu: "Düzenle", "Sil"
    bool yenilenecek = false;

    void Yenile();
    void Ekle2Click();
    void Dzenle1Click();
    void Sil1Click();
    void dbgTVCellDblClick(int row);

protected:
    void FormShow() override;

private:
    int seciliId() const;
    void duzenle(int id);
};

class TFNoteEkleDuzenle : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFNoteEkleDuzenle(QWidget* parent = nullptr);

    int DefaultNoteId = 0;
    QDateEdit* EdtTarih = nullptr;
    QLineEdit* EdtBaslik = nullptr;
    QPlainTextEdit* EdtMetin = nullptr;
    QCheckBox* chkAktif = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnCikis = nullptr;

    void BtnTamamClick();
    void BtnCikisClick();

protected:
    void FormShow() override;
};

} // namespace talvo
