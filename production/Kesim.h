#pragma once
// "KESIM FORMU": one cutting job of a model with its lines per fabric and colour, garni
// documents linked to their main document, the print with the garni documents after it.
// Reading and writing are KesimService's.
#include "core/IleriBildirimler.h"
#include "production/KesimService.h"
#include "shell/BaseHareket.h"

#include <memory>

namespace talvo {

class TFKesim : public TFBaseHareket {
    Q_OBJECT
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFKesim(QWidget* parent = nullptr);
    ~TFKesim() override;

    static inline const QString kSinif = QStringLiteral("TFKesim");

    QLineEdit *Edthareketno = nullptr, *EdtTarih = nullptr, *EdtSaat = nullptr, *EdtModelKod = nullptr,
              *EdtKumas = nullptr, *EdtBasSaat = nullptr, *EdtBitSaat = nullptr, *EdtToplamSure = nullptr,
              *EdtPastalSorumlusu = nullptr, *EdtPastalYardimcisi = nullptr, *EdtPastalBoyu = nullptr,
              *EdtAciklama = nullptr, *EdtPastalGramaji = nullptr, *EdtKumasEni = nullptr,
              *EdtMalGramaji = nullptr, *EdtTahminiBiye = nullptr, *EdtGarniHareketNo = nullptr;
    QComboBox *cbPastalBoyuOb = nullptr, *cbKumasEniOb = nullptr, *cbDurum = nullptr;
    QCheckBox* chbGarni = nullptr;
    QToolButton *BtnYeniFis = nullptr, *BtnKumasci = nullptr;
    GridView* dbg = nullptr;
    MemTable* mt = nullptr;

    QString DefaultHareketNo;
    int SonSiraNo = 0;
    qint64 KayitHareketNo = 0;
    bool AutoEdit = false;

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnYazdirClick();
    void BtnYeniFisClick();
    void BtnEvrakEkleClick();
    // 0 first, 1 previous, 2 next, 3 last
    void Gezin(int yon);
    // Shows document `Kart_no` in browse state; an unknown number changes nothing.
    void KayitOku(qint64 Kart_no);
    void EdthareketnoPropertiesButtonClick();
    void EdthareketnoExit();
    void EdtGarniHareketNoPropertiesButtonClick();
    void EdtModelKodPropertiesButtonClick();
    void EdtKumasPropertiesButtonClick();
    void dbgTVKumasciPropertiesButtonClick();
    void SureHesapla();
    void chbGarniClick();

protected:
    void FormShow() override;

private:
    KesimService servis() const;
    KesimBelgesi belge() const;
    void belgeyiGoster(const KesimBelgesi& b, bool numarasiyla);
    void satirDegisti(int row, int field);
    void agirliklariGoster();
    void yukle(qint64 no);
    bool onizle(const QString& sablon, qint64 no);
    bool m_hesapta = false;
};

} // namespace talvo
