#pragma once
// Base of the station and waste forms: the number field, the header controls both have, the
// line table and its grid, and what the station selection dialog writes through (the
// receiver); the line checks, the number field's loading and the navigation. Members give
// their service's numbers.
#include "core/IleriBildirimler.h"
#include "production/IstasyonSecimAlicisi.h"
#include "production/UretimSatiri.h"
#include "shell/BaseHareket.h"

#include "platform/MemTable.h"

#include <QDate>
#include <QScopedValueRollback>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace talvo {

namespace uretim {
struct FaturaKapisi;
}
class GridView;
class MemTable;

// What both families of station documents give a member: its class, caption and form number,
// whether it is priced, the station dialog's Tip, its Forms/Grid ini section and the priced
// member's "Fatura".
struct UretimHareketTuru {
    const char* sinif;
    const char* baslik;
    int formNo;
    bool fiyatli;
    const char* tip;
    const char* bolum;
    const uretim::FaturaKapisi* fatura;
};

class TFUretimHareketFormu : public TFBaseHareket, public IstasyonSecimAlicisi {
    Q_OBJECT
    // openers that know only the widget give the document to show and the form number
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TFUretimHareketFormu(QWidget* parent = nullptr);
    ~TFUretimHareketFormu() override;

    QString DefaultHareketNo;

    QLineEdit* Edthareketno = nullptr;
    // made by the member
    QLineEdit *EdtFasoncu = nullptr, *EdtFasoncuUnvan = nullptr, *EdtCari = nullptr, *EdtCariUnvan = nullptr,
              *EdtAciklama = nullptr, *DTarih = nullptr, *DSaat = nullptr;
    QComboBox* CbCins = nullptr;
    QToolButton *BtnUrunEkle = nullptr, *BtnCari = nullptr, *BtnFatura = nullptr;
    GridView* dbgTV = nullptr;   // made by the member over `mt`
    MemTable* mt = nullptr;

    QString GuidStr, FasonCari;
    qint64 Link_FaturaSistemNo = 0;
    int SonSiraNo = 0;
    int KayitForm = 0;
    qint64 DegisiklikNo = 0;   // the change number the shown document was loaded with
    bool AutoEdit = false;

    // IstasyonSecimAlicisi
    MemTable* satirTablosu() override { return mt; }
    bool& autoEdit() override { return AutoEdit; }
    bool satirBaslat() override;
    // Field names without regard to letter case ("Pb" is "PB").
    void alanYaz(const QString& alan, const QVariant& deger) override;
    bool satirKaydet() override;
    int sonSiraNo() const override { return SonSiraNo; }
    void setSonSiraNo(int n) override { SonSiraNo = n; }
    void setFasonCari(const QString& kod) override { FasonCari = kod; }

    virtual void KayitOku(qint64 no) = 0;
    void BtnVazgecClick();
    // "Değiştir" checks and writes nothing: the save takes the old quantities back in its
    // own transaction.
    void BtnDegistirClick() override;
    // 0 first, 1 previous, 2 next, 3 last
    void Gezin(int yon);
    void EdthareketnoExit();
    qint64 FaturaKayitliMi();
    // "Fatura" of a priced member: the invoice through its gate, then the document read again;
    // nothing for a member without a gate or a form not browsing.
    void BtnFaturaClick();

protected:
    static inline const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");

    // `sinif`: the screen's class (its open instance); `bolum`: its Forms/Grid ini section.
    void ekranKimligi(const char* sinif, const char* bolum);
    // The member's first steps: its screen and form identity (`faturaKapisi`: the priced
    // member's invoice gate), the header grid on top of the work area's layout `kok`, and the
    // number field and kind choice both headers open with in their first two rows.
    QGridLayout* baslikKur(const char* sinif, const char* bolum, const char* baslik, int formNo,
                           const uretim::FaturaKapisi* faturaKapisi);
    // The subcontractor, account and description rows from row `satir` down, the date and time
    // right of them in row `tarihSatiri`.
    void ortakAlanlariYerlestir(QGridLayout* g, int satir, int tarihSatiri);
    // Building the member's controls: a field of `mt` with its grid column (none without
    // `baslik`); Tutar following Miktar × BirimFiyat as typed; "Vazgeç", "Çıkış", the
    // navigation and the number field wired; the kinds listed.
    void alanEkle(const char* ad, QMetaType::Type tip, const char* baslik, bool duzenlenir);
    void tutarHesabiniBagla();
    void ortakDugmeleriBagla();
    void cinsleriDoldur();
    void FormShow() override;
    void FormClose() override;

    // The stored header into the shared controls (no subcontractor or account check), and back.
    void basligiGoster(const UretimBasligi& h);
    void basligiAl(UretimBasligi& h) const;
    // A stored line as a row of `mt`, and row `r` of `mt` back (texts trimmed).
    static QVariantMap satirDegerleri(const UretimSatiri& s);
    void satiriAl(int r, UretimSatiri& s) const;
    // The load of a stored document: none leaves the form adding (what was typed stays), a
    // deleted one empties it; otherwise the shared header, the member's own fields
    // (`baslik`), the lines as rows (`satir`) quietly, then browsing.
    template <class Hareket, class OzelBaslik, class SatirDegeri>
    void okunaniGoster(const std::optional<Hareket>& okunan, OzelBaslik baslik, SatirDegeri satir);

    // The member's service; the numbers and refusals below are its.
    virtual std::unique_ptr<UretimHareketServisi> hareketServisi() const = 0;
    QList<qint64> canliNumaralar();
    QString sonrakiNumara();
    qint64 faturaNumarasi(qint64 no);
    // The refusal when another kind of screen wrote the shown document, else empty.
    QString baskaEkranMesaji(const QString& islem);
    // The date of `DTarih`.
    virtual QDate belgeTarihi() const;
    // A line the dialog starts gets its number here (its AutoEdit keeps the grid's defaults off).
    virtual void yeniSatir(int row);
    bool satirKontrol(int row);
    // The save's first steps: the right, an adding or changing form, a change of an invoiced
    // document refused with `faturaliMesaji` (when `faturaDenetimi`), a new document on a fresh
    // connection, the edited line posted. Whether it is a new document; none: no save.
    std::optional<bool> kayitBaslat(bool faturaDenetimi, const QString& faturaliMesaji);
    // After a save: the kind remembered for the next document, the base's save step, the
    // document shown again.
    void kayitBitti(const QString& cinsKod, qint64 no);
    // The delete's first steps: the right, a browsed document, an invoiced one (when
    // `faturaDenetimi`) left silently, one another kind of screen wrote refused.
    bool silmeBaslat(bool faturaDenetimi);
    // The account typed into EdtCari: its name shown, or "CariNo Geçerli Değil!".
    bool cariAlaniniDenetle();
    // The station selection dialog over this form's lines with the member's presets
    // (gCins, Tip, ...), run to its end; false (and said) when the program has none.
    bool istasyonSecimiAc(const QVariantMap& ozellikler);
    void satirlariBosalt();
    void bosMod();
    // As after a save: the add step without a pending line, then the load.
    void goster(qint64 no);

    QVBoxLayout* kok = nullptr;   // the work area's layout: header grid, then the lines

private:
    const uretim::FaturaKapisi* m_faturaKapisi = nullptr;
    const char* m_sinif = nullptr;
    const char* m_bolum = nullptr;
};

template <class Hareket, class OzelBaslik, class SatirDegeri>
void TFUretimHareketFormu::okunaniGoster(const std::optional<Hareket>& okunan, OzelBaslik baslik, SatirDegeri satir)
{
    if (!gosterilecek(okunan, [this] { bosMod(); }))
        return;
    satirlariBosalt();
    const QScopedValueRollback sessiz(AutoEdit, true);
    basligiGoster(*okunan);
    baslik(*okunan);
    SonSiraNo = 0;
    mt->beginUpdate();
    for (const auto& s : okunan->satirlar) {
        mt->appendRow(satir(s));
        SonSiraNo = qMax(SonSiraNo, s.siraNo);
    }
    mt->endUpdate();
    durumaGec(QStringLiteral("Gozat"));
}

} // namespace talvo
