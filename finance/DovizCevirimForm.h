#pragma once
// The currency conversion screen: collects one conversion, shows its rates, parity and TL
// value, and hands loading, saving and deleting to DovizCevirimService. It holds its own
// transaction rates (IslemKurHedefi) and hands itself to the rate dialog.
#include "core/IleriBildirimler.h"
#include "finance/DovizCevirim.h"
#include "finance/IslemKurHedefi.h"
#include "shell/BaseHareket.h"

#include <memory>

namespace talvo {

class TFDovizCevirim : public TFBaseHareket, public IslemKurHedefi {
    Q_OBJECT
public:
    explicit TFDovizCevirim(QWidget* parent = nullptr);
    ~TFDovizCevirim() override;

    QLineEdit *EdtHareketNo = nullptr, *DTarih = nullptr, *DSaat = nullptr, *Tarih = nullptr, *EdtAciklama = nullptr;
    QComboBox* cb_Drm = nullptr;
    QLineEdit *EdtKaynakPortfoy = nullptr, *EdtKaynakPortfoyUnvan = nullptr, *EdtKaynakTutar = nullptr;
    QLineEdit *EdtHedefPortfoy = nullptr, *EdtHedefPortfoyUnvan = nullptr, *EdtHedefTutar = nullptr;
    QComboBox *CbKaynakPB = nullptr, *CbHedefPB = nullptr;
    QLabel *lb_YasalTutar = nullptr, *lb_parite = nullptr;
    QPushButton* BtnIslemKuru = nullptr;
    GridView* dbgKurlar = nullptr;   // "KURLAR"
    MemTable* mt = nullptr;          // ParaBirimi, Kur, SiraNo

    double gParite = 0;
    QString Link_OnMhsFisNo;
    qint64 DegisiklikNo = 0;   // the change number the shown conversion was loaded with
    QString GuidStr;
    bool AutoEdit = false;

    // handlers
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnCikisClick();
    void BtnIslemKuruClick();
    // Loads a document; without one only add mode stays. A number that is not whole says so.
    bool KayitOku(qint64 no);
    void Gez(int yon);   // 0 first, 1 previous, 2 next, 3 last
    void mtAfterPost();
    void TarihExit();
    void EdtHareketNoExit();
    void EdtKaynakPortfoyExit();
    void EdtHedefPortfoyExit();
    void EdtKaynakPortfoyButtonClick();
    void EdtHedefPortfoyButtonClick();
    void EdtHareketNoButtonClick();
    // Empties `mt` and appends TL 1, EUR, USD, GBP with the form's rates.
    void KurlariDoldur();

    // The document as entered (number and voucher of the loaded one in change mode).
    DovizCevirimBelgesi belge() const;
    // The number of the document shown in browse or change mode, 0 otherwise.
    qint64 yukluNo() const { return m_yukluNo; }

protected:
    void FormShow() override;

private:
    void kurlariAl(const QDate& tarih);
    void hesapAdi(QLineEdit* hesap, QLineEdit* ad);
    void hesapAra(QLineEdit* hesap);
    void kurIzgarasiniKilitle();
    // Mode "Bos": fields, labels and the loaded number emptied.
    void bosalt();
    void goster(qint64 no);
    double tutar(const QLineEdit* e, double tutulan) const;
    QDate tarihOku(const QLineEdit* e) const;
    qint64 m_yukluNo = 0;
    double m_hedefTutar = 0;   // the target as computed, unrounded; the edit shows it at two decimals
};

// Registers TFDovizCevirim and TFOzelDovizCevirim.
void registerDovizCevirimScreens();

} // namespace talvo
