/*
 * Moves rows chosen in the stock-selection dialogs into the lines of the document that opened
 * them. A table per program describes what a caller code writes, and a process-wide registry maps
 * the code to a function that finds the open document. satirlariAktar looks up both, then has
 * satirAktar start a line, write its fields and post it for each row with a quantity of at least
 * 1. The receiver's autoEdit flag decides which writes trigger its own validations, so the order
 * of writes matters.
 */
#include "stock/movements/StokSatirAktarimi.h"

#include "core/BarkodOkuma.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"

#include <QDir>
#include <QHash>
#include <QScopedValueRollback>

namespace talvo {

namespace {

const QPair<const char*, QVariant> kSiparis0{"SiparisNo", 0};
const QPair<const char*, QVariant> kParaTL{"ParaBirimi", QStringLiteral("TL")};
const QPair<const char*, QVariant> kPbTL{"PB", QStringLiteral("TL")};

// A function-local static is built on first use, so a registration made during static
// initialisation finds the map ready.
QHash<QString, StokSatirAlicisiBul>& alicilar()
{
    static QHash<QString, StokSatirAlicisiBul> h;
    return h;
}

// The line picture of the despatch and the sales return: the model's picture in the user's
// picture folder (its file name only), else the program's placeholder.
QString resimYolu(TDm& dm, const QString& modelKod)
{
    // A failed query ends in the placeholder and does not stop the transfer. filePath merely joins
    // folder and name; the file need not exist.
    try {
        const QString ad = ResimServisi::dosyaAdi(
            dm.DbBaglanti
                .scalar(QStringLiteral("Select resim From sss_kr_modelkart Where modelkod=:m"),
                        {{QStringLiteral("m"), modelKod}})
                .toString()
                .trimmed());
        const QString klasor = ResimServisi::modelKlasoru();
        if (!ad.isEmpty() && !klasor.isEmpty())
            return QDir(klasor).filePath(ad);
    } catch (const Error&) {
    }
    return ResimServisi::bosResim(dm.ExeYolu);
}

} // namespace

namespace {

// " satis " becomes SATIS for the main program and the same text behind a prefix for the terminal,
// so the two registrations do not replace each other.
QString aliciAnahtari(const QString& gHT, bool terminal)
{
    return (terminal ? QStringLiteral("kaspo:") : QString()) + gHT.trimmed().toUpper();
}

// The terminal's codes: the basic ones write the card, the model, the barcode and the
// quantity (never a lot); the priced ones also the screen's currency, zero prices and the
// default VAT rate.
const QList<SatirKodu>& terminalKodlari()
{
    using O = SatirOzel;
    static const QList<SatirKodu> kodlar{
        {"UMG", "mt", true, "StokUnvan", false, {}, "", O::Yok, 'U'},
        {"NAKIL", "mt", true, "StokUnvan", false, {}, "", O::Yok, 'S'},
        {"SEVK", "mt", true, "StokUnvan", false, {}, "", O::Yok, 'S'},
        {"SEVKIADE", "mt", true, "StokUnvan", false, {}, "", O::Yok, 'S'},
        {"MALGIRIS", "mt", true, "StokUnvan", false, {}, "", O::Yok, 'A'},
        {"ALISIADE", "mt", true, "StokUnvan", false, {}, "", O::Yok, 'A'},
        {"SAYIMFISI", "mt", true, "StokUnvan", false, {}, "", O::Yok, 'S'},
        {"NAKILFIYATLI", "mt", true, "StokUnvan", false, {}, "", O::Yok, 'S'},
        {"SATIS", "mtSatis", true, "Unvan", false, {}, "", O::Fiyatli, 'S'},
        {"SATIS_IADE", "mtSatis", true, "Unvan", false, {}, "", O::Fiyatli, 'S'},
        {"SATIN_ALMA", "mtSatis", true, "Unvan", false, {}, "", O::Fiyatli, 'A'},
        {"SATIN_ALMA_IADE", "mtSatis", true, "Unvan", false, {}, "", O::Fiyatli, 'A'},
    };
    return kodlar;
}

} // namespace

const QList<SatirKodu>& satirKodlari(SeciciProgram program)
{
    if (program == SeciciProgram::Terminal)
        return terminalKodlari();
    using O = SatirOzel;
    // A row with depoMevcudu false, such as SS, is written only from the stock-card dialog; for
    // the warehouse-stock one satirlariAktar passes it over.
    static const QList<SatirKodu> kodlar{
        {"UMG", "mt", true, "StokUnvan", true,
         {{"OKaynakHareketNo", QString()}, {"UId", 0}, {"USiraNo", 0}}, "", O::Yok, 'U'},
        {"MG", "mt", true, "Unvan", true, {kSiparis0, kParaTL}, "", O::Yok, 'A'},
        {"AI", "mt", true, "StokUnvan", true, {kSiparis0, kPbTL}, "", O::Yok, 'A'},
        {"SV", "mt", true, "StokUnvan", true, {kSiparis0, kPbTL}, "", O::Yok, 'S'},
        {"SI", "mt", true, "StokUnvan", true, {kSiparis0, kPbTL}, "", O::Yok, 'S'},
        {"NAKIL", "mt", true, "StokUnvan", true, {}, "", O::Yok, 'S'},
        {"NAKILFIYATLI", "mtSatis", true, "StokUnvan", true, {}, "", O::Yok, 'S'},
        {"STOKREZERVE", "mtSatis", true, "StokUnvan", false, {}, "", O::Yok, 'S'},
        {"SR", "mt", true, "StokUnvan", true, {}, "", O::Sarf, '*'},
        {"SAYIM", "mt", true, "StokUnvan", true, {}, "", O::Yok, 'S'},
        {"SFG", "mt", true, "StokUnvan", true, {}, "", O::Yok, 'S'},
        {"SFC", "mt", true, "Stokunvan", true, {}, "", O::Yok, 'S'},
        {"SATIS", "mtSatis", true, "Unvan", true, {kSiparis0}, "satis", O::Satis, 'S'},
        {"SATIS_IADE", "mtSatis", true, "Unvan", true, {kSiparis0}, "", O::SatisIade, 'S'},
        {"SATIN_ALMA", "mtSatis", true, "Unvan", true, {kSiparis0}, "alis", O::SatinAlma, 'S'},
        {"SATIN_ALMA_IADE", "mtSatis", true, "Unvan", true, {kSiparis0}, "", O::Yok, 'S'},
        {"PD", "mtSatis", true, "Unvan", false, {}, "", O::Degisim, 'S'},
        {"PDI", "mtDegisim", true, "Unvan", false, {}, "", O::Degisim, 'S'},
        {"SS", "mtSatis", false, "StokUnvan", false, {}, "satis", O::Yok, 'S'},
        {"SAS", "mtSatis", false, "StokUnvan", false, {}, "", O::Yok, 'A'},
        {"SAT", "mtSatis", false, "StokUnvan", false, {}, "", O::Yok, 'S'},
        {"ST", "mtSatis", false, "StokUnvan", false, {}, "", O::Yok, 'S'},
        {"FATURA", "mt", false, "HesapUnvan", false, {}, "satis", O::Fatura, 'S'},
        {"Uretim Emri", "mt", false, "StokUnvan", false, {{"BMiktar", 0}, kSiparis0}, "", O::UretimEmri, 'S'},
    };
    return kodlar;
}

// The pointer leads into a static table, so callers may keep it. On nullptr the card dialog falls
// back to sellable kinds and the transfer writes nothing.
const SatirKodu* satirKodu(const QString& gHT, SeciciProgram program)
{
    for (const SatirKodu& k : satirKodlari(program))
        if (gHT.trimmed().compare(QLatin1String(k.kod), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

void stokSatirAlicisiEkle(const QString& gHT, StokSatirAlicisiBul bul, bool terminal)
{
    alicilar().insert(aliciAnahtari(gHT, terminal), std::move(bul));
}

void stokSatirAlicisiKaldir(const QString& gHT, bool terminal)
{
    alicilar().remove(aliciAnahtari(gHT, terminal));
}

// Runs the finder afresh on each call, so the result stands for the form open now and should not
// be kept. Null comes from an unregistered code, an empty function or a finder without an open
// form.
StokSatirAlicisi* stokSatirAlicisi(const QString& gHT, bool terminal)
{
    const auto it = alicilar().constFind(aliciAnahtari(gHT, terminal));
    return it == alicilar().cend() || !*it ? nullptr : (*it)();
}

bool satirAktar(TDm& dm, const SatirKodu& kod, StokSatirAlicisi& alici, const SecilenSatir& s, SecimKaynagi kaynak)
{
    // The line starts before autoEdit is raised further down, so insert defaults can still run and
    // the writes below replace them where both set a field.
    if (!alici.satirBaslat())
        return false;
    const bool kart = kaynak == SecimKaynagi::StokKarti;
    const auto yaz = [&](const char* alan, const QVariant& v) { alici.alanYaz(QLatin1String(alan), v); };
    // An empty kdvOrani writes nothing, "alis" takes the purchase rate and other text the sales
    // rate.
    const auto kdv = [&] {
        if (*kod.kdvOrani)
            yaz("KdvOran", QLatin1String(kod.kdvOrani) == QLatin1String("alis") ? dm.DefaultAlisKdvOran
                                                                                 : dm.DefaultKdvOran);
    };

    if (kod.ozel == SatirOzel::UretimEmri) {
        // the production order's own validators run while its fields are written
        yaz("StokKod", s.stokKod);
        yaz(kod.unvanAlani, s.unvan);
        yaz("ModelKod", s.modelKod);
        yaz("Miktar", s.miktar);
        for (const auto& [alan, v] : kod.sabitler)
            yaz(alan, v);
        return alici.satirKaydet();
    }

    // put back as it was when the line ends, whatever a code did with it on the way
    const QScopedValueRollback sessiz(alici.autoEdit(), true);
    if (kod.ozel == SatirOzel::Fatura) {
        const double kdvOran = dm.DefaultKdvOran;
        // For this code the model fields hold an account, as Yukle of the card dialog loads it.
        // Amounts start at 0 whatever the quantity.
        yaz("HesapNo", s.modelKod);
        yaz("HesapUnvan", s.modelUnvan);
        yaz("Miktar", s.miktar);
        yaz("BCode", 0.0);
        yaz("BirimFiyat", 0.0);
        yaz("KdvOran", kdvOran);
        yaz("TCode", s.miktar * 0.0);
        yaz("Tutar", s.miktar * 0.0);
        yaz("KdvTutar", 0.0);
        yaz("TopTutar", 0.0);
        return alici.satirKaydet();
    }

    yaz("BarkodNo", s.barkod);
    yaz("StokKod", s.stokKod);
    yaz(kod.unvanAlani, s.unvan);
    yaz("ModelKod", s.modelKod);
    // A row from the stock cards carries no lot, so the field is emptied; from warehouse stock it
    // takes the batch.
    if (kod.parti)
        yaz("PartiNo", kart ? QString() : s.partiNo);
    for (const auto& [alan, v] : kod.sabitler)
        yaz(alan, v);

    switch (kod.ozel) {
    case SatirOzel::Satis: {
        // The lookup goes by model; at 0 the caller is asked for the price of this stock code, and
        // a null answer becomes 0.
        double bcode = dm.GetUrunListBCode(s.modelKod);
        yaz("BirimFiyat", dm.GetUrunListBF(s.modelKod));
        if (bcode == 0)
            bcode = alici.cagiranDegeri(QStringLiteral("StokKodFiyat"), s.stokKod).toDouble();
        yaz("BCode", bcode);
        kdv();
        // the despatch's own quantity validator prices the line from what was just written
        alici.autoEdit() = false;
        yaz("Miktar", s.miktar);
        yaz("Resim", resimYolu(dm, s.modelKod));
        return alici.satirKaydet();
    }
    case SatirOzel::SatisIade:
        yaz("Miktar", s.miktar);
        yaz("Resim", resimYolu(dm, s.modelKod));
        break;
    case SatirOzel::SatinAlma:
        // Quantity and rate go in quietly; then the flag is lowered for ListeFiyat, so the
        // receiver's validation of the price finds both in the line. A row from warehouse stock
        // gets no list price here.
        yaz("Miktar", s.miktar);
        kdv();
        if (kart) {
            alici.autoEdit() = false;
            yaz("ListeFiyat", alici.cagiranDegeri(QStringLiteral("StokKodFiyat"), s.stokKod).toDouble());
            return alici.satirKaydet();
        }
        break;
    case SatirOzel::Degisim:
        if (kart) {
            // Both prices have to be in the line before Miktar, whose validation runs with the
            // flag lowered. Raising it again makes the posting quiet.
            yaz("BCode", alici.cagiranDegeri(QStringLiteral("Pesin"), s.stokKod).toDouble());
            yaz("BCode2", alici.cagiranDegeri(QStringLiteral("Taksit"), s.stokKod).toDouble());
            alici.autoEdit() = false;
            yaz("Miktar", s.miktar);
            alici.autoEdit() = true;
        } else {
            yaz("Miktar", s.miktar);
        }
        break;
    case SatirOzel::Fiyatli:
        // The currency is the caller's, null when it has none. Prices and totals are set to 0
        // outright, so nothing from the insert defaults remains in them.
        yaz("ParaBirimi", alici.cagiranDegeri(QStringLiteral("ParaBirimi")));
        yaz("Miktar", s.miktar);
        for (const char* alan : {"ListeFiyat", "Iskonto", "IskTutar", "BCode", "BirimFiyat", "Tutar", "KdvTutar", "TopTutar"})
            yaz(alan, 0.0);
        yaz("KdvOran", dm.DefaultKdvOran);
        break;
    case SatirOzel::Sarf:
        yaz("Miktar", s.miktar);
        yaz("SModelKod", alici.cagiranDegeri(QStringLiteral("ModelKod")).toString());
        yaz("KokuENo", alici.cagiranDegeri(QStringLiteral("KokuENo")));
        break;
    default:
        // Reached by codes with SatirOzel::Yok; UretimEmri and Fatura have returned above. Among
        // these codes SS names a rate, the sales one.
        yaz("Miktar", s.miktar);
        kdv();
        break;
    }
    return alici.satirKaydet();
}

bool satirlariAktar(TDm& dm, const QString& gHT, MemTable& liste, SecimKaynagi kaynak,
                    const std::function<SecilenSatir(int row)>& satir, SeciciProgram program)
{
    const SatirKodu* kod = satirKodu(gHT, program);
    if (!kod || (kaynak == SecimKaynagi::DepoMevcudu && !kod->depoMevcudu))
        return true;
    StokSatirAlicisi* alici = stokSatirAlicisi(QLatin1String(kod->kod), program == SeciciProgram::Terminal);
    if (!alici)
        return true;
    const int miktarAlani = liste.fieldIndex(QStringLiteral("Miktar"));
    for (int r = 0; r < liste.rowCount(); ++r) {
        // Typing 0.5 or a negative number skips the row and leaves the number standing; 1.5 is
        // passed on unrounded.
        const double miktar = liste.value(r, miktarAlani).toDouble();
        // as the dialogs always did: quantities below one piece are not taken
        if (miktar < 1)
            continue;
        if (!satirAktar(dm, *kod, *alici, satir(r), kaynak))
            return false;
        // Zeroed after the post succeeded: with 2, 0 and 3 typed and the third row refused, the
        // table holds 0, 0 and 3, and a second run sends just the 3.
        liste.setValue(r, miktarAlani, 0.0);
    }
    return true;
}

void stokSecimDialoguAc(QWidget* sahip, const QString& sinif, const QVariantMap& ayarlar)
{
    // Keys must equal the Q_PROPERTY names of the dialog exactly; setProperty with another name
    // adds a dynamic property and leaves the member unset, without an error.
    Screens::execInstance(sinif, sahip, QStringLiteral("Stok Kart Seçim"), [&](QWidget* w) {
        for (auto it = ayarlar.cbegin(); it != ayarlar.cend(); ++it)
            w->setProperty(it.key().toLatin1().constData(), it.value());
    });
}

bool gridSatirBaslat(GridView& grid, bool duzenleniyor)
{
    if (!duzenleniyor)
        return false;
    // A line already being inserted is reused, so filling from a dialog leaves no blank line ahead
    // of the first chosen row.
    if (grid.isNewRow() && grid.currentRow() >= 0)
        return true;
    return grid.insertRow() >= 0;
}

void gridAlanYaz(GridView& grid, MemTable& mt, const QString& alan, const QVariant& deger)
{
    // Fields the table lacks are skipped silently, which lets one set of writes serve documents
    // with different columns.
    const int row = grid.currentRow();
    if (row >= 0 && mt.fieldIndex(alan) >= 0)
        mt.setValue(row, alan, deger);
}

bool IzgaraSatirAlicisi::satirBaslat()
{
    return gridSatirBaslat(*aliciIzgarasi(), satirGirilir());
}

void IzgaraSatirAlicisi::alanYaz(const QString& alan, const QVariant& deger)
{
    gridAlanYaz(*aliciIzgarasi(), *satirTablosu(), alan, deger);
}

bool IzgaraSatirAlicisi::satirKaydet()
{
    return aliciIzgarasi()->postRow();
}

bool stokluSatirOnayla(MemTable& mt, int row, int& sonSiraNo)
{
    const QString stok = mt.value(row, QStringLiteral("StokKod")).toString().trimmed();
    if (stok.isEmpty() || Dm->GetStokKodUnvanList(stok).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    sonSiraNo = qMax(sonSiraNo, mt.value(row, QStringLiteral("SiraNo")).toInt());
    return true;
}

std::optional<SatirBarkodu> satirBarkoduOku(MemTable& mt, int row, bool& autoEdit)
{
    const QString text = mt.value(row, QStringLiteral("BarkodNo")).toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const TTalvoBarcode barcode = barkoduOku(Dm, text);
    if (barcode.stokkod.isEmpty()) {
        // Emptying the cell could set off the receiver's barcode validation again; the raised flag
        // keeps that quiet, also while the message shows, and gets its former value back on
        // return.
        const QScopedValueRollback sessiz(autoEdit, true);
        mt.setValue(row, QStringLiteral("BarkodNo"), QString());
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        return std::nullopt;
    }
    return SatirBarkodu{barcode.stokkod, barcode.modelkod};
}

QString StokSecimOrtak::aramaYolu() const
{
    // Used for reading as well as saving, so both reach the same file. Dm must be set; FormShow
    // and FormClose of the stock-card dialog return earlier without it.
    return terminal() ? Dm->AramaIniYolu() : Dm->GridIniYolu();
}

} // namespace talvo
