#pragma once
// What the sales despatch and the sales return share on screen: the presets an opener gives,
// the header controls and the line table both name alike, the rates of the document, the
// number navigation, the invoiced look-ups, the header look-ups and the line hooks other
// screens fill a document through. Each form keeps what makes it different.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "finance/IslemKurHedefi.h"
#include "finance/ParaCevrim.h"
#include "products/DocumentLines.h"
#include "sales/SatirKartBellegi.h"
#include "sales/SatisBelgeGorunumu.h"
#include "sales/SatisFiyat.h"
#include "sales/SatisFiyatDiyaloglari.h"
#include "sales/SatisKayitAkisi.h"
#include "shell/BaseHareket.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QList>
#include <functional>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <memory>
#include <optional>

namespace talvo {

class GridColumn;

class SatisBelgeFormu : public TFBaseHareket,
                        public SatirSayanAlici,
                        public DocumentLines,
                        public IslemKurHedefi {
    Q_OBJECT
    // openers that know only the widget (the account hub, the lists) give the presets by name
    Q_PROPERTY(QString DefaultHareketNo MEMBER DefaultHareketNo)
    Q_PROPERTY(QString DefaultCariNo MEMBER DefaultCariNo)
    Q_PROPERTY(bool oc MEMBER oc)
    Q_PROPERTY(bool YonetimGoster MEMBER YonetimGoster)
public:
    ~SatisBelgeFormu() override;

    // ---- presets ----
    QString DefaultHareketNo, DefaultCariNo;
    bool oc = false;
    bool YonetimGoster = false;

    // ---- state ----
    QString GuidStr;
    bool KayitTayim = false, TamKdv = false;
    qint64 Link_FaturaSistemNo = 0;
    int KayitForm;              // writer mark of the loaded document
    qint64 DegisiklikNo = 0;    // its change number as loaded

    // ---- controls both documents have ----
    QLineEdit *Edthareketno = nullptr, *EdtcariNo = nullptr, *EdtcariUnvan = nullptr, *EdtDepoNo = nullptr,
              *EdtMt = nullptr, *EdtAciklama = nullptr, *DTarih = nullptr, *DSaat = nullptr, *EdtIrsaliyeNo = nullptr;
    QComboBox *chb_ParaBirimi = nullptr, *cbMail = nullptr, *CbFoyKalemleri = nullptr;
    QLabel* cxLabel3 = nullptr;   // the warehouse label
    GridView* dbgTVSatis = nullptr;
    MemTable* mtSatis = nullptr;

    // The transaction rates as the money rules take them.
    IslemKurlari kurlar() const { return {IslemKurUsd, IslemKurEur, IslemKurGbp}; }
    void kurlariYaz(const IslemKurlari& k);
    qint64 hareketNo() const;

    // 0 "İlk", 1 "Önceki", 2 "Sonraki", 3 "Son"
    void Gezin(int yon);
    void BtnVazgecClick();
    // Loads a document (the caller ran Ekle first); false when it is not shown (unknown,
    // outside the user's warehouses, or deleted).
    bool KayitOku(qint64 no) { return yukle(no, false); }
    bool KayitOkuYonetim(qint64 no) { return yukle(no, true); }
    void FaturaKayitliMi();
    QString IrsaliyeKayitliMi();

    // ---- header ----
    // The account typed: its title, or "CariNo Bulunamadı!" (the field emptied and focused;
    // false); in add mode its default currency.
    virtual bool EdtcariNoExit() = 0;
    virtual void EdtcariNoPropertiesButtonClick() = 0;
    virtual void EdtcariNoDblClick() = 0;
    virtual void chb_ParaBirimiPropertiesCloseUp() = 0;
    virtual void BtnFiyatListesiClick() = 0;
    // "Ürün Ekle" (add and change only): the picker the user chose to add lines with.
    virtual void BtnUrunEkleClick();
    virtual void StokKartndan1Click() = 0;
    virtual void DepoMevcudundan1Click() = 0;
    bool EdtDepoNoExit();
    void EdtDepoNoPropertiesButtonClick();
    void EdtMtPropertiesButtonClick();
    // A typed date takes that day's selling rates, each on its own.
    void DTarihExit();

    // The stock card's price for a line whose name a program path filled (guard raised, not
    // while loading, not under the retail price rule).
    void mtSatisUnvanValidate(int row);

    // ---- line cells ----
    void dbgTVSatisBarkodNoPropertiesButtonClick(const QString& filtre = {});
    void dbgTVSatisStokKodPropertiesButtonClick(const QString& filtre = {});
    void dbgTVSatisModelKodPropertiesButtonClick(const QString& filtre = {});

    // ---- DocumentLines ----
    MemTable& lines() override { return *mtSatis; }
    void setAutoEdit(bool on) override { AutoEdit = on; }
    bool tamKdv() const override { return TamKdv; }
    QString cariNo() const override;
    QString paraBirimi() const override;
    QString glbDurum() const override { return QString::number(TFBaseHareket::glbDurum); }
    // ---- StokSatirAlicisi ----
    MemTable* satirTablosu() override { return mtSatis; }
    void alanYaz(const QString& alan, const QVariant& deger) override;

protected:
    struct Kimlik {
        QString ad, baslik;   // object name and window title
        QString bolum;        // keys the remembered grid layout and choices
        QString istekBasligi; // of the change and delete requests
        int kayitForm;        // the form number and its own writer mark
    };
    SatisBelgeFormu(QWidget* parent, const Kimlik& kimlik);

    // What the base reads through the document's own service.
    virtual QList<qint64> belgeNumaralari() = 0;
    virtual qint64 faturaKaydi(qint64 no) = 0;
    virtual QString irsaliyeKaydi(qint64 no) = 0;
    virtual bool yukle(qint64 no, bool yonetim) = 0;
    virtual void bosMod() = 0;
    // The mode, with what each form locks or clears by it.
    virtual void modGec(const QString& durum) = 0;
    // The line recalculations a typed cell starts.
    virtual bool mtSatisBarkodNoValidate(int row) = 0;
    virtual void mtSatisModelKodValidate(int row) = 0;
    virtual void mtSatisMiktarValidate(int row) = 0;
    // After a typed cell changed a line.
    virtual void satirDegisti() {}
    // After the rates changed; the despatch shows its totals again.
    virtual void kurlarDegisti() {}
    // The VAT rate a line priced from its stock card takes.
    virtual double kartKdvOrani(const QString& stokKod) = 0;
    // After a cell look-up filled line `row`.
    virtual void hucreSecildi(int row) { Q_UNUSED(row) }
    // After a program path wrote a line field.
    virtual void alanYazildi(int row, const QString& alan) { Q_UNUSED(row) Q_UNUSED(alan) }

    // The presets an opener gave: a number to show, else an account to start a new document
    // with, else the day's rates.
    void onAyarlariUygula();
    // The grid layout and the slip layout chosen, kept when the form closes.
    void izgaraVeFoyuSakla();
    void kur();
    void tekDepo();
    bool ekleVeyaDegistir() const;
    void satirlariBosalt();
    // Değiştir and Sil: the right, or an approved request of the user for this document.
    void yetkiyleCalistir(bool degistir);
    // The lookup pattern: remembered column, the dialog, the first result into the field.
    bool ara(QLineEdit* alan, const QString& sql, const QString& sonuc, const QString& genislik,
             const QString& anahtar = {}, bool filtreli = true);
    QString formsIni() const;
    // After a document was shown: Değiştir and Sil locked for the management view, else the
    // user's approved request for this document.
    void yuklemeSonu(qint64 no, bool yonetim);
    void hucreAra(SatirHucresi hucre, const QString& filtre);
    // Değiştir, Sil (through the right or an approved request), Vazgeç, the four navigation
    // buttons, the warehouse, representative and date fields, the account field (but its
    // Enter) and the currency.
    void ortakDugmeleriBagla();
    // The line columns from the barcode to the currency, alike in both documents; returns
    // the quantity column.
    GridColumn* kodVeMiktarKolonlari(const QStringList& pbler);
    // The "..." button of a header field, named `ad`.
    void aramaDugmesiEkle(QLineEdit* alan, const char* ad, const std::function<void()>& tikla);
    // A line's amounts as the shared arithmetic takes them, and back (quietly; only what changed).
    SatirFiyati satirFiyati(int row) const;
    void satirFiyatiYaz(int row, const SatirFiyati& s);
    // A typed cell: its recalculation, quietly skipped while a program path fills lines.
    void alanDegisti(int row, int field);
    // Değiştir's shared steps: browse mode, not invoiced, no `engel` (its text is shown), the
    // integration day not passed; then edit mode with the currency open. False when refused.
    bool degistirmeyeGec(const std::function<QString()>& engel);
    // Sil's shared steps up to the confirmed question; false when refused or declined.
    bool silmeyeHazir(const std::function<QString()>& engel);
    // "CariNo Seçiniz!" with the account focused while the document has none; false then.
    bool cariSecili();
    // A stock picker of "Ürün Ekle" over the document's warehouse, filling lines of movement
    // kind `hareketTuru`; the lines in line order first.
    void stokSecimiAc(const char* sinif, const QString& hareketTuru);
    // After a picker: the price list when the user prices from it; "Depo Mevcudundan"
    // (`depodan`) first takes the first currency for a document without one.
    void secilenleriFiyatla(bool depodan);
    // Onto line `row`, quietly as the caller has it: the first card of `model` (barcode, also
    // as the previous one, stock code and name), returned as modelinIlkKarti gives it.
    QStringList modelinIlkKartiniYaz(int row, const QString& model);
    // Onto line `row` for a read barcode: the card's name (and through it the card's price),
    // its model, no order, the document's currency, no batch.
    void barkodKartiniYaz(int row, const QString& stokKod, const QString& modelKod);
    // A save refused by its checks, focusing the field the refusal names: the header fields
    // both documents have, or one of the form's own `ek`.
    void kayitReddiGoster(const SatisRet& red, SatisOdakAlanlari ek = {});
    // The picture of the current line's model.
    void seciliUrunResmi();
    // The currencies a document is kept in.
    static QStringList paraBirimiListesi();

    const QString m_bolum;
    std::unique_ptr<MemTable> m_mt;
    SatirKartBellegi m_kartlar;   // for the document being entered or shown

private:
    const QString m_istekBasligi;
};

// The look-ups and the loading the base needs, through the document's own service
// (`Servis(TDm&)` with `numaralar`, `faturaKayitliMi`, `irsaliyeKayitliMi`, `sonrakiNo` and
// `oku` giving an optional `Belge`).
template <class Servis, class Belge>
class ServisliSatisFormu : public SatisBelgeFormu {
protected:
    using SatisBelgeFormu::SatisBelgeFormu;
    Servis servis() { return Servis(*Dm); }
    QList<qint64> belgeNumaralari() override { return servis().numaralar(); }
    qint64 faturaKaydi(qint64 no) override { return servis().faturaKayitliMi(no); }
    QString irsaliyeKaydi(qint64 no) override { return servis().irsaliyeKayitliMi(no); }

    // The rest of a loaded document on the emptied lines, quietly, ending in browse mode.
    virtual void goster(Servis& sv, const Belge& b, bool yonetim) = 0;
    // After it was shown, with the editors live again.
    virtual void gosterildi() {}

    bool yukle(qint64 no, bool yonetim) override
    {
        Servis sv = servis();
        const std::optional<Belge> okunan = sv.oku(no);
        if (!okunan) {
            Edthareketno->setText(sv.sonrakiNo());
            EdtcariNo->setFocus();
            return false;
        }
        if (okunan->silindi && !yonetim) {
            bosMod();
            return false;
        }
        {
            const QScopedValueRollback sessiz(AutoEdit, true);
            const QScopedValueRollback okuma(KayitTayim, true);
            mtSatis->beginUpdate();
            const auto bitir = qScopeGuard([this] { mtSatis->endUpdate(); });
            ortakBaslikGoster(*this, *okunan);
            mtSatis->clear();
            SonSiraNo = 0;
            m_kartlar.unut();
            goster(sv, *okunan, yonetim);
        }
        gosterildi();
        yuklemeSonu(no, yonetim);
        return true;
    }
};

} // namespace talvo
