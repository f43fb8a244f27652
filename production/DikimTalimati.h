#pragma once
// "DİKİM TALİMATI": the technical sheet of a model for the sewing floor: header texts, the
// measurements, variants and assortment chosen, the washing template and three pictures of its
// own; copy from another model and the printed sheet. Opened by the model card with presets;
// the per-size and variant forms reach it through DikimTalimatiArayuzu.
#include "core/IleriBildirimler.h"
#include "production/DikimTalimatiService.h"
#include "products/DikimTalimatiArayuzu.h"
#include "shell/BaseHareket.h"

#include <functional>
#include <memory>

namespace talvo {

class TFOnizleme;

class TFDikimTalimati : public TFBaseHareket, public DikimTalimatiArayuzu {
    Q_OBJECT
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
    Q_PROPERTY(QString CinsKod MEMBER CinsKod)
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(QString ResimYolu MEMBER ResimYolu)
    Q_PROPERTY(QString ResimYolu2 MEMBER ResimYolu2)
    Q_PROPERTY(QString ResimYolu3 MEMBER ResimYolu3)
    Q_PROPERTY(QString ResimYolu4 MEMBER ResimYolu4)
    Q_PROPERTY(QString YikTal MEMBER YikTal)
    Q_PROPERTY(QString AsorKal MEMBER m_asorKal)
    Q_PROPERTY(bool vAsorti MEMBER m_vAsorti)
    Q_PROPERTY(QString HamMad MEMBER HamMad)
    Q_PROPERTY(double TGr MEMBER TGr)
    Q_PROPERTY(QStringList SLIstasyon MEMBER SLIstasyon)
    Q_PROPERTY(QStringList SLVFason MEMBER SLVFason)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFDikimTalimati(QWidget* parent = nullptr);
    ~TFDikimTalimati() override;

    static inline const QString kSinif = QStringLiteral("TFDikimTalimati");

    // presets of the model card
    QString ModelKod, CinsKod, DefaultHareketNo, ResimYolu, ResimYolu2, ResimYolu3, ResimYolu4, YikTal, HamMad;
    double TGr = 0;
    QStringList SLIstasyon, SLVFason;
    QString eresim2, eresim3, eresim4;
    bool KayitVar = false;

    // DikimTalimatiArayuzu
    QString hareketNo() const override;
    bool vAsorti() const override { return m_vAsorti; }
    QString AsorKal() const override { return m_asorKal; }
    void setKayitVar(bool var) override { KayitVar = var; }

    QLineEdit *Edthareketno = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr, *EdtModelKod = nullptr,
              *EdtTedarikci = nullptr, *EdtKumasCinsi = nullptr, *EdtOrder = nullptr, *EdtMakNo = nullptr,
              *EdtGramaj = nullptr, *EdtDakika = nullptr, *EdtSezon = nullptr, *EdtFasonFiyati = nullptr,
              *EdtAdet = nullptr, *EdtPastalEni = nullptr, *EdtPastalBoyu = nullptr, *EdtManset = nullptr,
              *EdtMusteri = nullptr, *EdtMarka = nullptr, *EdtSipTarih = nullptr, *EdtTerTarih = nullptr,
              *EdtAsorti = nullptr, *EdtYikama = nullptr;
    QPlainTextEdit *mmDikimTalimati = nullptr, *mmAciklama = nullptr, *mmNot1 = nullptr;
    QLabel *LbSimge = nullptr, *resim2 = nullptr, *resim3 = nullptr, *resim4 = nullptr;
    QToolButton *BtnCopy = nullptr, *BtnVaryant = nullptr, *BtnFoyDuzenle = nullptr;
    GridView *dbgTV = nullptr, *dbgVaryant = nullptr, *dbgAsorti = nullptr;
    MemTable *mt = nullptr, *mtVaryant = nullptr, *mtAsorti = nullptr;

    // Tests answer the file dialog of "Resim Yükle" here; empty: the desktop's dialog.
    std::function<QString()> dosyaSec;

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCopyClick();
    void BtnYazdirClick();
    void FyDzenle1Click();
    void BtnVaryantClick();
    // 0 first, 1 previous, 2 next, 3 last
    void Gezin(int yon);
    // Loads instruction `Kart_no`; a number without a header changes nothing.
    void KayitOku(const QString& Kart_no);
    void dbgTVCellDblClick(int row);
    void dbgVaryantTVCellDblClick(int row);
    void dbgVaryantEnter();
    void EdtAsortiPropertiesButtonClick();
    void EdtAsortiExit();
    void EdtYikamaPropertiesButtonClick();
    void EdtYikamaExit();
    // box 2, 3 or 4
    void ResimYukle(int kutu);
    void ResimSil(int kutu);
    static QString GetFileNameFromPath(const QString& pPath);

    // How the sheet is shown (tests read it instead).
    static std::function<void(TFOnizleme&)>& sayfaGosterici();

protected:
    void FormShow() override;

private:
    DikimTalimatiService servis() const;
    QList<std::pair<QString, QWidget*>> metinAlanlari() const;
    void asortiDoldur();
    void resimGoster(int kutu);
    QString& resimAdi(int kutu);
    QLabel* resimKutusu(int kutu) const;
    void yukle(qint64 no);
    bool m_vAsorti = false;
    QString m_asorKal;
    QList<double> m_grafik;   // the hidden chart, carried from the last instruction shown
    std::unique_ptr<MemTable> m_mt, m_mtVaryant, m_mtAsorti;
};

} // namespace talvo
