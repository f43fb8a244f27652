#pragma once
// The account hub: one current account's statement in a display currency with its running
// balance and carry-over row, navigation between accounts under the card rights, and the
// risk, limit, unbilled, open-order and average-maturity panels.
#include "accounts/OzelCariService.h"
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace talvo {

struct OzelCariKapi;

class TFOzelCariEkrani : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString DefaultCariNo MEMBER DefaultCariNo)
    Q_PROPERTY(bool oc MEMBER oc)
public:
    explicit TFOzelCariEkrani(QWidget* parent = nullptr);
    ~TFOzelCariEkrani() override;

    // How the hub and the screens it opens are shown modally; tests install their own.
    inline static std::function<void(QDialog&)> modalGoster;

    QString DefaultCariNo;
    int RecNo = 0;
    double Bakiye = 0;
    bool oc = false;
    bool AutoEdit = false;

    // ---- handlers ----------------------------------------------------------------
    void EdtCariNoExit();
    void EdtCariNoPropertiesButtonClick();
    void BtnFirstClick();
    void BtnBackClick();
    void BtnNextClick();
    void BtnLastClick();
    void BtnRefreshClick();
    void CbFiltrePBPropertiesChange();
    void CbTarihClick();
    void KumBakiyeTazele();
    void btnBtnCikisClick();
    void RiskDurumlari(double pBakiye);
    void OrtVade();
    void cxPageControl1Click();
    void AylikBakiye1Click();
    // Opens a statement screen by its registered class with the hub's filters as presets.
    void ekstreAc(const QString& sinif, const QString& baslik, const QString& bicim);
    void GridYazdir1Click();
    void ExceleGonder1Click();
    void SatAlRaporlarAylk1Click();
    void btnBtnOzetClick();
    // The administrator's delete of the selected ledger row (right 184110).
    void Sil1Click();
    // The doors: a statement row's document, an invoice row's movement, the two lists, the
    // card and the "YENİ" items.
    void dbgDBTVCellDblClick(int row);
    void Sat1Click();
    void dbgFaturaTVCellDblClick(int row);
    void dbgSiparisTvCellDblClick(int row);
    void BtnCariKartClick();
    void kapiAc(const OzelCariKapi& kapi, const QString& numara, const QVariantMap& ekler = {});
    // OzelCariEkrani.xlsx in the writable data folder.
    static QString excelDosyasi();

    // The filters as they stand on the screen.
    OzelCariService::Filtre filtre() const;
    // Sum of Fark over the statement's rows: the footer's fourth item.
    double footerBakiye() const;
    MemTable* AnaSorgu() const { return m_anaSorgu.get(); }
    MemTable* qFatura() const { return m_fatura.get(); }
    MemTable* qSiparis() const { return m_siparis.get(); }
    // "Rapor<user>.ini" in the data folder.
    static QString raporIniYolu();

    QLineEdit* EdtCariNo = nullptr;
    QToolButton* EdtCariNoButton = nullptr;
    QLabel* EdtCariUnvan = nullptr;
    QComboBox* CbDrm = nullptr;
    QComboBox* CbCari = nullptr;
    CheckCombo* CbFiltrePB = nullptr;
    QComboBox* CbDokumPB = nullptr;
    QCheckBox* CbTarih = nullptr;
    QLineEdit* EdtTarih1 = nullptr;
    QLineEdit* EdtTarih2 = nullptr;
    QComboBox* cbMusteriSatici = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    GridView* dbgDBTV = nullptr;
    GridView* dbgFatura = nullptr;
    GridView* dbgSiparis = nullptr;
    QLineEdit *EdtCariBakiye = nullptr, *EdtKarsiliksizBakiye = nullptr, *EdtVadesiGelmemisCek = nullptr,
              *EdtSiparisTutari = nullptr, *EdtToplam = nullptr;
    QLineEdit *EdtLimitCariBakiye = nullptr, *EdtLimitKarsiliksizBakiye = nullptr, *EdtLimitVadesiGelmemisCek = nullptr,
              *EdtLimitSiparisTutari = nullptr, *EdtLimitToplam = nullptr;
    QProgressBar *pgCariBakiye = nullptr, *pgKarsiliksizBakiye = nullptr, *pgVadesiGelmemisCek = nullptr,
                 *pgAcikSiparisTutari = nullptr, *pgToplam = nullptr;
    QMenu* pmGrid = nullptr;
    QAction* Sil1 = nullptr;   // the administrator's only
    QAction* Sat1 = nullptr;   // "Hareket"
    QMenu* pmYeni = nullptr;
    QLabel *lbOrtVadeBorc = nullptr, *lbOrtVadeAlacak = nullptr, *lbOrtVadeGun = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void kurFiltreler(QVBoxLayout* ana);
    void kurPaneller(QHBoxLayout* ust);
    void kurIzgara(QVBoxLayout* ana);
    void git(const QString& cariNo);
    void ekstreyiBosalt();
    void listeYukle(bool fatura);
    void sonraGelecek(const QString& baslik);
    // A screen the hub opened: shown modally when it is a dialog, then let go (a form that
    // freed itself is already gone).
    void modalCalistir(const QPointer<QWidget>& w, const QString& sinif);
    QMenu* yeniMenusu();
    bool m_hepsiIsleniyor = false;
    std::unique_ptr<MemTable> m_anaSorgu, m_fatura, m_siparis;
};

} // namespace talvo
