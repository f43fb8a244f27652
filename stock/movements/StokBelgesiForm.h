#pragma once
// The one form of the stock documents: header, lines in `mt`, lookups, the two stock-selection
// dialogs, save, change, delete, navigation, print and attachments. The member's row
// (StokBelgeTuru) decides tables, counter, codes and texts; loading, saving and deleting are
// StokBelgesiService's. Members with their own steps derive and add them.
#include "core/IleriBildirimler.h"
#include "shell/BaseHareket.h"
#include "stock/movements/StokBelgesi.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <memory>

namespace talvo {

namespace report {
class Report;
}
class GridView;
class MemTable;
class TBarkodTabancasi;

class TFrmStokBelgesi : public TFBaseHareket, public IzgaraSatirAlicisi {
    Q_OBJECT
public:
    TFrmStokBelgesi(const StokBelgeTuru& tur, QWidget* parent = nullptr);
    ~TFrmStokBelgesi() override;

    const StokBelgeTuru& tur() const { return m_tur; }

    // header
    QLineEdit *Edthareketno = nullptr, *DTarih = nullptr, *DSaat = nullptr, *EdtCariNo = nullptr,
              *EdtcariUnvan = nullptr, *EdtDepoNo = nullptr, *EdtIrsaliyeNo = nullptr, *EdtAciklama = nullptr;
    QComboBox* chb_ParaBirimi = nullptr;
    QLabel *lblCariNo = nullptr, *lblDepoKod = nullptr;
    QToolButton* BtnUrunEkle = nullptr;
    QMenu* pmUrunEkle = nullptr;
    QAction *StokKartndan1 = nullptr, *DepoMevcudundan1 = nullptr;
    QHBoxLayout* satirDugmeleri = nullptr;   // the bar over the lines (members add their buttons)
    TBarkodTabancasi* tabanca = nullptr;   // members with the barcode gun
    // lines
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    // state
    QString GuidStr;
    QVariantMap EkBaslik;   // the member's header columns (StokBelgeKancasi::ekBaslikKolonlari) as loaded
    qint64 Link_FaturaSistemNo = 0;
    int KayitForm = 0;
    qint64 DegisiklikNo = 0;   // the change number the shown document was loaded with
    QVariant IslemKurUsd, IslemKurEur, IslemKurGbp;   // null: the day has no rate

    // StokSatirAlicisi
    MemTable* satirTablosu() override { return mt; }
    GridView* aliciIzgarasi() override { return dbgTV; }
    bool satirGirilir() const override;
    void alanYaz(const QString& alan, const QVariant& deger) override;

    // handlers
    void BtnEkleClick() override;
    void BtnDegistirClick() override;
    void BtnSilClick() override;
    void BtnKaydetClick() override;
    void BtnVazgecClick();
    void BtnYazdirClick();
    // The sheet in the shared print preview, or in one of its own.
    void foyGoster(bool paylasilanda);
    void BtnCikisClick();
    void BtnEvrakEkleClick();
    void btn1Click();
    // 0 first, 1 previous, 2 next, 3 last
    void Gezin(int yon);
    void EdthareketnoExit();
    virtual void EdthareketnoPropertiesButtonClick();
    bool EdtCariNoExit();
    virtual void EdtCariNoPropertiesButtonClick();
    bool EdtDepoNoExit();
    void EdtDepoNoPropertiesButtonClick();
    void DTarihExit();
    void chb_ParaBirimiPropertiesCloseUp();
    void BtnUrunEkleClick();
    void StokKartndan1Click();
    void DepoMevcudundan1Click();
    // The lookups of the line's code cells, `filtre` the text typed in the cell.
    void dbgTVBarkodNoPropertiesButtonClick(const QString& filtre = {});
    void dbgTVStokKodPropertiesButtonClick(const QString& filtre = {});
    void dbgTVModelKodPropertiesButtonClick(const QString& filtre = {});
    // Loads a document; false when there is none the user may see (the next number is shown).
    // silinmisDe: a deleted document is shown too (the management view).
    bool KayitOku(qint64 no, bool silinmisDe = false);
    qint64 FaturaKayitliMi();
    // The single-warehouse rule (members without it override with nothing).
    virtual void tekDepo();

    // The document as entered.
    StokBelgesi belge() const;
    // The line field of a member's own line column ("siparisno" -> "SiparisNo").
    static QString satirAlani(const QString& kolon);
    // Hidden line field: the barcode last accepted, put back when a typed one is refused.
    static inline const QString kOncekiBarkod = QStringLiteral("OncekiBarkod");
    // The day's selling rate of a currency; null when the day has none (never 1 or 0).
    static QVariant gunKuru(TDm& dm, const QDate& tarih, const QString& pb);

protected:
    void FormShow() override;
    // The member's hooks (none by default).
    virtual StokBelgeKancasi* kanca() { return nullptr; }
    // After a document's lines went into `mt` (inside its update, AutoEdit raised).
    virtual void yuklendi(const StokBelgesi&) {}
    // The user setting that chooses the picker "Ürün Ekle" opens (0 or less: stock cards, 1:
    // warehouse stock, other: none).
    virtual int urunEkleSecimi() const;
    // The print sheet used while no template file is beside the program.
    virtual QString yerlesikSablon() const;
    // The template file the slip prints with, and the one the designer opens.
    virtual QString sablonAdi() const;
    virtual QString tasarimSablonu() const { return sablonAdi(); }
    // The slip prints only from its template file (no built-in sheet in its place), and a
    // failing slip is told (silent by default).
    virtual bool sablonDosyasiGerekli() const { return false; }
    virtual void yazdirmaHatasi(const Error&) {}
    // Around the preview: the member's data sets in, and its lines put back after.
    virtual void yazdirmaHazirla(report::Report&) {}
    virtual void yazdirmaBitti() {}
    StokBelgesiService servis();
    // Last step before the save's checks, outside any transaction (a member may ask here);
    // false stops the save with nothing written.
    virtual bool kayitHazirla(StokBelgesi&) { return true; }
    // After a committed save, before the document is read again.
    virtual void kaydedildi(const StokBelgesi&) {}
    // The save itself (the engine's by default); throws StokRed or Error.
    virtual qint64 belgeKaydet(StokBelgesi& b, bool yeni) { return servis().kaydet(b, yeni); }
    // The first line of a failed save's message.
    virtual QString kayitHataMesaji() const { return QStringLiteral("Kayıt Tamamlanamadı!"); }
    virtual QString silmeHataMesaji() const { return QStringLiteral("Kayıt Tamamlanamadı!"); }
    // After a document was shown in browse mode.
    virtual void okundu(const StokBelgesi&) {}
    // A deleted document is shown (read-only) instead of emptying the form.
    bool SilinmisGoster = false;
    // The stock-selection dialogs ask for the warehouse before the account.
    virtual bool secimDepoOnce() const { return false; }
    // The member's own checks before a stock-selection dialog opens (it says why itself).
    virtual bool secimOnKontrol() { return true; }
    // The warehouse the dialogs get: the stock cards' (false) or the warehouse stock's (true).
    virtual QString secimDeposu(bool depoMevcudu) const;
    // The account lookup's extra condition (suppliers only when so set).
    virtual QString cariAramaKosulu() const;
    // The stock-selection dialogs want the account first (members whose account comes
    // from elsewhere do not).
    virtual bool secimCariGerekli() const { return *m_tur.hesapKolonu != 0; }
    // A typed barcode that names no stock card.
    virtual QString barkodHataMesaji() const { return QStringLiteral("Girilen Kod Geçerli Değil!"); }
    // A failed delete, after the rollback.
    virtual void silmeBasarisiz(const Error& e);
    // The order-line lookup of the "Sip.No" column: the pick's barcode fills the line as a
    // typed one (which clears any link), then the order, its line and the offer link go in
    // (result fields: order, line, barcode, offer, offer line) and the line is posted.
    void siparisSatiriSec(const QString& sql, const QString& sonucAlanlari, const QString& genislikler,
                          const QString& filtre = {});

private:
    bool mtBarkodNoValidate(int row);
    void mtModelKodValidate(int row);
    bool satirKontrol(int row);
    void bosMod();
    void satirBarkoduYaz(const QString& barkod);
    // A lookup of stock cards of sellable kinds whose barcode goes into the line.
    void kartAra(const QString& kontrol, const QString& kolonlar, const QString& genislik, const QString& filtre);
    QString satilabilirCinsler() const;
    void secimAc(const char* sinif, bool depoMevcudu);

    const StokBelgeTuru& m_tur;
};

} // namespace talvo
