#pragma once
// TFRBarkodYazdirFromModelKart: barcode and washing labels of one model's rows. The caller
// sets the fields below by name (setProperty) before showing it; the composition texts of
// the washing labels come as "HamMadde"/"HamMaddeEng" or, without them, from the model.
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EtiketService.h"
#include "shell/BaseForm.h"

namespace talvo {

class TFRBarkodYazdirFromModelKart : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString cinskod MEMBER cinskod)
    Q_PROPERTY(QString modelkod MEMBER modelkod)
    Q_PROPERTY(QString tip MEMBER tip)
    Q_PROPERTY(QString asortikalip MEMBER asortikalip)
    Q_PROPERTY(QString Tema MEMBER Tema)
    Q_PROPERTY(QString Sezon MEMBER Sezon)
    Q_PROPERTY(QString Kategori MEMBER Kategori)
    Q_PROPERTY(QString ok1 MEMBER ok1)
    Q_PROPERTY(QString ok2 MEMBER ok2)
    Q_PROPERTY(QString ok3 MEMBER ok3)
    Q_PROPERTY(QString ok4 MEMBER ok4)
    Q_PROPERTY(QString ok5 MEMBER ok5)
    Q_PROPERTY(QString NumuneKod MEMBER NumuneKod)
    Q_PROPERTY(int kokueno MEMBER kokueno)
public:
    explicit TFRBarkodYazdirFromModelKart(QWidget* parent = nullptr);

    QString cinskod, modelkod, tip, asortikalip, Tema, Sezon, Kategori, ok1, ok2, ok3, ok4, ok5, NumuneKod;
    int kokueno = 0;

    GridView* dbgTV = nullptr;
    MemTable dbgTVTable;
    MemTable mt;   // the label records, "frxDBDataset1"
    report::Report frxReport1;
    QPushButton *BtnYazdir = nullptr, *BtnDuzenle = nullptr, *BtnCikis = nullptr, *BtnYikama = nullptr;
    QMenu *pm1 = nullptr, *pmBarkod = nullptr, *pmYikama = nullptr;
    QAction *Barkod1 = nullptr, *Yikama1 = nullptr;
    QLineEdit *EdtEkKarakter = nullptr, *EdtKareKod = nullptr;
    QCheckBox* chbTekleme = nullptr;

    double FiyatTL = 0, FiyatUSD = 0, FiyatEUR = 0;
    QString bedenmemo, adetmemo;
    int totalmemo = 0;

    // Sets FiyatTL, FiyatUSD, FiyatEUR.
    void StokKodFiyat(const QString& pStokKod);

    // The menu actions: printing and designing with a file of the template folders.
    void BarkodYazdir(const QString& dosya);
    void YikamaYazdir(const QString& dosya);
    void BarkodDuzenle(const QString& dosya);
    void YikamaDuzenle(const QString& dosya);
    void BtnCikisClick();

    etiket::Cagiran cagiran() const;

protected:
    void FormShow() override;

private:
    EtiketService::Secenek secenek() const;
};

} // namespace talvo
