#pragma once
// The invoice from movements: one account's uninvoiced stock or production movements of a
// kind are ticked and become the lines of one invoice (or one waybill), grouped by model,
// by model and colour, or one line per movement line. The kind is the opener's and stays
// the form's; the reading lives in SSSFaturaService.
#include "core/IleriBildirimler.h"
#include "invoicing/SSSFaturaKayit.h"
#include "invoicing/SSSFaturaService.h"
#include "invoicing/TasiyiciAlanlari.h"
#include "shell/BaseForm.h"
#include "shell/IslemKurArayuzu.h"

#include <QVariantMap>
#include <memory>

namespace talvo {

// What an opener hands the form (one interface for menus, documents, hub and lists).
struct SSSFaturaAcilis {
    QString Fatura_Tip;
    QString Tip;                 // "IRS" for a waybill
    bool irs = false;
    bool oc = false;
    QString TipHesapNo;
    QString DefaultCariNo;
    int formNo = 0;
    QString baslik;
    QString glbFaturaHareketTip; // set on the session for other dialogs; the form never reads it
};

class TFrmSSSFatura : public TFBaseForm, public IslemKurAlanlari, public TasiyiciAlanlari {
    Q_OBJECT
    Q_PROPERTY(QString Fatura_Tip MEMBER Fatura_Tip)
    Q_PROPERTY(QString Tip MEMBER Tip)
    Q_PROPERTY(QString TipHesapNo MEMBER TipHesapNo)
    Q_PROPERTY(QString DefaultCariNo MEMBER DefaultCariNo)
    Q_PROPERTY(bool irs MEMBER irs)
    Q_PROPERTY(bool oc MEMBER oc)
public:
    explicit TFrmSSSFatura(QWidget* parent = nullptr);
    ~TFrmSSSFatura() override;

    // The opener interface: the right on the form number, one instance, presets, modal.
    // Returns false when nothing opened (no right, one already open, not a kind).
    static bool ac(const SSSFaturaAcilis& a, QWidget* parent = nullptr);
    static bool ac(const QVariantMap& args, QWidget* parent = nullptr);
    void presetle(const SSSFaturaAcilis& a);

    // ---- presets and state -------------------------------------------------------------
    QString Fatura_Tip, Tip, TipHesapNo, DefaultCariNo;
    bool irs = false, oc = false;
    QString hn, originidler, check;
    double EkKdv = 0, EkIskonto = 0;
    QString IstisnaKod, IstisnaUnvan;
    qint64 EkKdvHareket = 0, EkIskontoHareket = 0;   // of the last save
    QList<BekleyenHareket> bekleyenler;   // the movement list's items with their tables
    bool AutoEdit = false;

    // ---- controls ------------------------------------------------------------------------
    CheckCombo* EdtCariNo = nullptr;
    QLineEdit* EdtcariUnvan = nullptr;
    QComboBox* chb_ParaBirimi = nullptr;
    QLineEdit* EdtFaturaTarih = nullptr;
    QLineEdit* DTarih = nullptr;
    QLineEdit* DSaat = nullptr;
    QLineEdit* EdtFaturaNo = nullptr;
    QLineEdit* EdtAciklama = nullptr;
    QLineEdit* EdtMagaza = nullptr;
    QLineEdit* EdtEttn = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    QCheckBox* chbDetay = nullptr;
    QCheckBox* chbIhracat = nullptr;
    CheckCombo* chcIhracat = nullptr;
    QRadioButton* chbModelGruplu = nullptr;
    QRadioButton* chbRenkGruplu = nullptr;
    QRadioButton* chbStokGruplu = nullptr;
    QListWidget* chbBekleyenler = nullptr;
    QPushButton* BtnKaydet = nullptr;
    QPushButton* BtnYazdir = nullptr;
    QPushButton* BtnIslemKur = nullptr;
    QPushButton* BtnCikis = nullptr;
    QPushButton* BtnHareket = nullptr;
    QPushButton* BtnFaturaDuzenle = nullptr;
    QToolButton* BtnCariKart = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // ---- handlers ------------------------------------------------------------------------
    void Doldur();
    void EdtCariNoPropertiesCloseUp();
    void chbBekleyenlerClickCheck();
    void chbModelGrupluClick();
    void chbIhracatClick();
    void chcIhracatPropertiesCloseUp();
    void EdtFaturaTarihExit();
    void dbgTVEditValueChanged(int row);
    void dbgTVCellDblClick(int row);
    void BtnIslemKurClick();
    void BtnCariKartClick();
    void BtnHareketClick();
    void BtnFaturaDuzenleClick();
    void BtnCikisClick();
    void BtnKaydetClick();
    void BtnYazdirClick();
    // What the save takes from the form.
    SSSFaturaGirdi kayitGirdisi() const;

    // Ticks a movement of the list as the user would (runs the refresh).
    void hareketSec(qint64 hareketNo, bool secili);
    // The footer's five sums in the print's order: Miktar, Tutar-T, KdvTutar, TopTutar, Tutar-A.
    QList<double> altToplamlar() const;
    QString altToplamMetni(int i) const;   // "###,###.00"
    // The ticked movements with their tables.
    QList<BekleyenHareket> seciliHareketler() const;
    Gruplama gruplama() const;
    const FaturaTuru* tur() const { return m_tur; }
    SSSFaturaService* servis() const { return m_servis.get(); }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void turuAl();
    void satirlariDoldur(const QList<SSSFaturaSatiri>& satirlar);
    void ihracatSutunlari(bool gorunur);
    void kdvSifirla(double oran);
    void hareketListesiniBosalt();

    const FaturaTuru* m_tur = nullptr;
    std::unique_ptr<SSSFaturaService> m_servis;
};

} // namespace talvo
