#pragma once
// The stock trial balance screen: the movements summed by up to three grouping levels,
// period by period when asked, in its plain mode (154200) or its priced mode (154820,
// glbFiyatli 1). This unit holds the screen, its filters with their lookups and memory, the
// set-up of a run and the hand-over to the result build (StokMizanSonuc) and the outputs
// (the report, StokMizanCikti, the map).
#include "core/IleriBildirimler.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "reports/FinansRaporu.h"
#include "reports/stock/StokMizanService.h"
#include "reports/stock/StokFiltreKutulari.h"
#include "reports/stock/StokMizanSonuc.h"
#include "shell/RaporDialog.h"

namespace talvo {

class RadioGroup;

class TFStokMizanYeni : public TFBaseRaporDialog, public StokFiltreKutulari {
    Q_OBJECT
    Q_PROPERTY(int glbFiyatli MEMBER glbFiyatli)
public:
    explicit TFStokMizanYeni(QWidget* parent = nullptr);
    ~TFStokMizanYeni() override;

    int glbFiyatli = 0;        // 1: the priced mode; set by the opener before the show
    QStringList STFiltre;      // the filter memo of the last run
    // the last run's result, read by the templates as "frxDBDataset1"
    MemTable mt_AnaSorgu;
    report::Report frxReport1;  // the template of the run, loaded at its start
    double ToplamCikanMiktar = 0;
    double SumDetGirenMiktar = 0, SumDetGirenTutar = 0, SumDetCikanMiktar = 0, SumDetCikanTutar = 0;
    MizanSorgusu bantlar;      // the report bands the levels show
    KurEksigi kurEksigi;       // movements of the last run without a rate
    QLabel* lbKurEksik = nullptr;   // its count line in the status bar
    QString nitelikfilter, nitelikfilterc;   // the attribute filter; nothing fills it

    // filters beside the shared ones, each a box that enables its value controls
    QCheckBox *chbiL = nullptr, *chbBolge = nullptr, *chbUlke = nullptr, *chbMt = nullptr, *cb_KartTipi = nullptr;
    QLineEdit *EdtiL = nullptr, *EdtBolge = nullptr, *EdtUlke = nullptr, *EdtMt = nullptr, *EdtKartTipi = nullptr;
    QLabel* cxLabel6 = nullptr;
    QCheckBox* chbMiktar = nullptr;
    QLineEdit *edtMiktar1 = nullptr, *EdtMiktar2 = nullptr;
    QCheckBox* chbNitelikFiltre = nullptr;
    QPushButton* BtnNitelikFiltre = nullptr;
    QCheckBox* chbMail = nullptr;
    QComboBox* cbMail = nullptr;
    // the priced mode's six
    QCheckBox* chbDrm = nullptr;
    CheckCombo* cbDrm = nullptr;
    QLabel *lbFiltrePb = nullptr, *lbDokumPb = nullptr;
    CheckCombo* cb_FiltrePB = nullptr;
    QComboBox* cb_DokumPB = nullptr;

    // grouping and options
    QComboBox *cbGrup1 = nullptr, *cbGrup2 = nullptr, *cbGrup3 = nullptr;
    QComboBox *cbSiralama1 = nullptr, *cbSiralama2 = nullptr, *cbSiralama3 = nullptr;
    QCheckBox *chbSifirlariYazdirma1 = nullptr, *chbSifirlariYazdirma2 = nullptr, *chbSifirlariYazdirma3 = nullptr;
    QCheckBox *chbResimli1 = nullptr, *chbResimli2 = nullptr, *chbResimli3 = nullptr;
    QCheckBox* chbPeriyot = nullptr;
    QSpinBox* ed_periyot = nullptr;
    RadioGroup* rg_gs = nullptr;

    // outputs beside BtnYazdir; each button's Tag and hint choose the output
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *BtnExcel = nullptr, *BtnXml = nullptr;

    // Enables every value control from its box (not cbDrm: chbDrmClick).
    void chbTarihClick();
    void chbDrmClick();
    // The multi-pick list of a filter edit; the confirmed choice replaces its text.
    void EdtPropertiesButtonClick(QLineEdit* edit);
    // The lookup of a filter edit: statement, result column, column widths.
    struct Arama {
        QString sql, alan, genislik;
    };
    static Arama arama(const QString& editAdi);

    // One handler for the five output buttons.
    void BtnYazdirClick(QAbstractButton* dugme);
    // The template editor on the template a print run would load.
    void BtnDuzenleClick();
    // "StokMizanFiyatli", "StokMizanFiyatsiz" or, with pictures, "StokMizanResimli".
    QString sablonAdi() const;
    StokMizanSecenekleri secenekler() const;
    // The loaded template filled with the result: dataset, memo, bands, averages.
    void raporuHazirla(report::Report& r) const;
    // The filters as the controls show them.
    StokMizanSecimi secim() const;
    // A run's set-up up to the hand-over: says what stops it and throws Abort then.
    StokMizanCalistirma calistirmaHazirla();

protected:
    void FormShow() override;
    void FormClose() override;
    // Ctrl+Enter in a filter edit opens its lookup, as its button does.
    bool eventFilter(QObject* o, QEvent* e) override;
    // The result build and the output the button asked for.
    void sonucVeCikti(const StokMizanCalistirma& c);

private:
    void yazdir();
    void kitap();
    void xml();
    void grafik();
    void harita(const StokMizanCalistirma& c);
    QString veriKlasoru() const;

    QList<QLineEdit*> m_aramalar;   // the edits with a lookup
};

} // namespace talvo
