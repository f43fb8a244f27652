#pragma once
// The consumption slip "Sarf": goods leave a warehouse to be used up by a consumption centre
// or a production station. Opened from the menu, or by the station movement forms'
// "Otomatik Sarf" to build the slip of a movement or to show the one built for it.
#include "stock/movements/SarfService.h"
#include "stock/movements/StokBelgesiForm.h"

namespace talvo {

class TFrmSarf : public TFrmStokBelgesi {
    Q_OBJECT
    Q_PROPERTY(QString defaultOriginIstasyonNo MEMBER defaultOriginIstasyonNo)
    Q_PROPERTY(QString pDefaultHareketNo MEMBER pDefaultHareketNo)
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
    Q_PROPERTY(qlonglong KokuENo MEMBER KokuENo)
public:
    explicit TFrmSarf(QWidget* parent = nullptr);

    QLineEdit *EdtSarfMerkezi = nullptr, *EdtSarfUnvan = nullptr;

    // Set by the callers before showing.
    QString defaultOriginIstasyonNo;   // the station movement whose slip is built
    QString pDefaultHareketNo;         // the slip to show
    QString ModelKod;                  // produced model of every new line
    qlonglong KokuENo = 0;             // root production order of every new line

    // The station movement whose link the saves of this slip write (0 once forgotten).
    qint64 istasyonHareketNo() const { return m_istasyonNo; }

    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void EdtSarfMerkeziPropertiesButtonClick();
    void dbgTVSModelKodPropertiesButtonClick(const QString& filtre = {});
    // A new slip with the lines of the station movement; nothing is stored.
    void istasyondanOlustur(qint64 istasyonNo);

    QVariant cagiranDegeri(const QString& ad, const QString& stokKod = {}) override;
    // No single-warehouse rule: the warehouse is always shown.
    void tekDepo() override {}

protected:
    void FormShow() override;
    StokBelgeKancasi* kanca() override { return &m_kanca; }
    int urunEkleSecimi() const override;
    bool secimOnKontrol() override;
    bool kayitHazirla(StokBelgesi& b) override;
    qint64 belgeKaydet(StokBelgesi& b, bool yeni) override;
    void kaydedildi(const StokBelgesi& b) override;
    void yuklendi(const StokBelgesi& b) override;
    void okundu(const StokBelgesi& b) override;
    void yazdirmaHazirla(report::Report& r) override;

private:
    SarfKancasi m_kanca;
    qint64 m_istasyonNo = 0;
    qint64 m_istasyonSarfNo = 0;   // the slip saved with the link
};

// "Otomatik Sarf" of the station movement forms: after the right 152700 the slip of the
// movement, built new while its `bassarf` is empty or "0", else the slip it names. Returns
// the prepared form (not shown yet), or nullptr after saying why.
TFrmSarf* otomatikSarfHazirla(QWidget* parent, qint64 istasyonNo, const QString& basSarf, const QString& modelKod,
                              qint64 kokueNo);
// The same, shown modally and freed; while a slip form is open it is only brought forward.
void otomatikSarf(QWidget* parent, qint64 istasyonNo, const QString& basSarf, const QString& modelKod,
                  qint64 kokueNo);

} // namespace talvo
