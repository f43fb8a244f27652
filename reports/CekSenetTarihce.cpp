/*
 * Filter dialog and built-in print layout for the movement history of cheques or notes, one class
 * serving both. The constructor argument is kept in m_cek, which then selects names, columns,
 * filter rows and report texts. On a run, topla has filtre collect the ticked inputs and passes
 * them with the shared table mt to CekSenetTarihceService, which fills it. yerlesikSablon supplies
 * the report markup, whose field names follow the same cheque or note choice.
 */
#include "reports/CekSenetTarihce.h"

#include "core/Dm.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

// The base receives its name from the argument, because m_cek is not yet set while the base is
// being constructed.
TFCekSenetTarihce::TFCekSenetTarihce(bool cek, QWidget* parent)
    : TFFinansRaporDialog(cek ? QStringLiteral("CekTarihce") : QStringLiteral("SenetTarihce"), parent), m_cek(cek)
{
    setObjectName(cek ? QStringLiteral("FCekTarihce") : QStringLiteral("FSenetTarihce"));
    setWindowTitle(cek ? QStringLiteral("CEK TARIHCE") : QStringLiteral("SENET TARHICE"));
    Tag = cek ? 174220 : 174320;
    hafiza().maskeliGeriYukle = false;
    // Two different functions share this name: the service's one defines the columns of mt, the
    // dialog's own one on the next line returns the filter area.
    CekSenetTarihceService::alanlar(mt, cek);
    FiltreAlanlari& a = alanlar();

    EdtBelgeNo = metinSatiri(cb_BelgeNo, "cb_BelgeNo", QStringLiteral("BELGE NO"), "EdtBelgeNo");
    secici(EdtBelgeNo, "EdtBelgeNoButton", QStringLiteral("belgeno"));

    EdtNo = metinSatiri(cb_No, cek ? "cb_CekNo" : "cb_SenetNo",
                        cek ? QStringLiteral("ÇEK NO") : QStringLiteral("SENET NO"), cek ? "EdtCekNo" : "EdtSenetNo");
    secici(EdtNo, cek ? "EdtCekNoButton" : "EdtSenetNoButton", cek ? QStringLiteral("cekno") : QStringLiteral("senetno"));

    // The account and customer rows are created for cheques only, so any code using their widgets
    // must check m_cek first, as filtre() does.
    if (cek) {
        EdtCekHesapNo = metinSatiri(cb_CekHesapNo, "cb_CekHesapNo", QStringLiteral("ÇEK HESAP NO"), "EdtCekHesapNo");
        secici(EdtCekHesapNo, "EdtCekHesapNoButton", QStringLiteral("cekhesapno"));
    }

    EdtKesideci = metinSatiri(cb_Kesideci, "cb_Kesideci", QStringLiteral("KESİDECİ"), "EdtKesideci");
    secici(EdtKesideci, "EdtKesideciButton", QStringLiteral("kesideci"));

    tarihSatiri(cb_Tarih, "cb_Tarih", QStringLiteral("TARİH"), EdtTarih1, "EdtTarih1", EdtTarih2, "EdtTarih2");

    if (cek) {
        EdtAlindigiCari = metinSatiri(cb_AlindigiCari, "cb_AlindigiCari", QStringLiteral("GELDİĞİ HESAP NO"),
                                      "EdtAlindigiCari");
        // The customer list has its own statement from the service, made when the button is
        // pressed, and therefore does not go through secici.
        connectGuarded(aramaDugmesi(EdtAlindigiCari, "EdtAlindigiCariButton"), &QAction::triggered, this, [this] {
            cokluSecim(EdtAlindigiCari, CekSenetTarihceService(*Dm, true).cariListesi(), QStringLiteral("kartno"),
                       QStringLiteral("100,200"));
        });
    }
    // rowCount() is one past the last row: with rows 0 to 5 it is 6, an empty row that takes up
    // the spare height and keeps the filters at the top. This must come after the last row is
    // added.
    a.izgara()->setRowStretch(a.izgara()->rowCount(), 1);
    BtnCikis->setVisible(false);
}

// Members are destroyed only after this body, so m_cek is still valid and sinif() names the right
// kind for the release.
TFCekSenetTarihce::~TFCekSenetTarihce()
{
    Screens::releaseInstance(sinif(), this);
}

QString TFCekSenetTarihce::sinif() const
{
    return m_cek ? QStringLiteral("TFCekTarihce") : QStringLiteral("TFSenetTarihce");
}

// These are the same two names the constructor passes to the base; keep them in step.
QString TFCekSenetTarihce::sablonAdi() const
{
    return m_cek ? QStringLiteral("CekTarihce") : QStringLiteral("SenetTarihce");
}

// Attaches a multiple-choice picker offering the distinct non-null values of one column. A column
// name cannot be a bound value, so it is put into the text; callers must pass fixed names, as the
// constructor does. The lambda copies sql and kolon because it runs long after this method has
// returned.
void TFCekSenetTarihce::secici(QLineEdit* e, const char* dugme, const QString& kolon)
{
    const QString sql = QStringLiteral("select distinct %1 from %2 where %1 is not null")
                            .arg(kolon, m_cek ? QStringLiteral("om_hr_detcekgiris") : QStringLiteral("om_hr_detsenetgiris"));
    connectGuarded(aramaDugmesi(e, dugme), &QAction::triggered, this,
                   [this, e, sql, kolon] { cokluSecim(e, sql, kolon, QStringLiteral("100")); });
}

// Each flag says whether its filter applies, and the value is written through the last arguments.
// For notes, hesapVar and cariVar keep their initial state.
TarihceFiltresi TFCekSenetTarihce::filtre() const
{
    TarihceFiltresi f;
    f.tarihVar = girilenTarihler(cb_Tarih, EdtTarih1, EdtTarih2, f.ilk, f.son);
    f.belgeVar = girilenMetin(cb_BelgeNo, EdtBelgeNo, f.belge);
    f.noVar = girilenMetin(cb_No, EdtNo, f.no);
    f.kesideciVar = girilenMetin(cb_Kesideci, EdtKesideci, f.kesideci);
    if (m_cek) {
        f.hesapVar = girilenMetin(cb_CekHesapNo, EdtCekHesapNo, f.hesap);
        f.cariVar = girilenMetin(cb_AlindigiCari, EdtAlindigiCari, f.cari);
        // The result of cariDenetle is not used, so it can stop the run only by throwing; that
        // happens before topla hands mt to the service.
        if (f.cariVar)
            CekSenetTarihceService(*Dm, true).cariDenetle(f.cari);
    }
    return f;
}

// The filter is a copy taken at the start, so editing the fields during a run does not affect it.
// devam is passed on to the service, whose result is returned as it is.
bool TFCekSenetTarihce::topla(const std::function<bool(int)>& devam)
{
    const TarihceFiltresi f = filtre();
    return CekSenetTarihceService(*Dm, m_cek).topla(f, mt, devam);
}

QString TFCekSenetTarihce::yerlesikSablon() const
{
    const QString no = m_cek ? QStringLiteral("CekNo") : QStringLiteral("SenetNo");
    const QString tip = m_cek ? QStringLiteral("CekTipUnvan") : QStringLiteral("SenetTipUnvan");
    // Makes one text element, always with top 0; kaydir moves finished rows down. The text is not
    // escaped, so new texts must already be valid markup. t("BelgeNo", 22, 22, ...) covers 22 to
    // 44, and the next label starts at 46.
    const auto t = [](const char* ad, double x, double w, const QString& metin, bool kalin = false) {
        return QStringLiteral("<text name=\"%1\" left=\"%2\" top=\"0\" width=\"%3\" height=\"5\"%4>%5</text>")
            .arg(QLatin1String(ad))
            .arg(x)
            .arg(w)
            .arg(kalin ? QStringLiteral(" bold=\"true\"") : QString(), metin);
    };
    QString grup = t("lbBelgeNo", 0, 22, QStringLiteral("BELGE NO"), true) + t("BelgeNo", 22, 22, QStringLiteral("[frxDBDataset1.BelgeNo]")) +
                   t("lbNo", 46, 20, m_cek ? QStringLiteral("ÇEK NO") : QStringLiteral("SENET NO"), true) +
                   t("No", 66, 24, QStringLiteral("[frxDBDataset1.%1]").arg(no));
    QString grup2;
    if (m_cek)
        grup2 += t("lbBanka", 0, 16, QStringLiteral("BANKA"), true) + t("Banka", 16, 40, QStringLiteral("[frxDBDataset1.BankaUnvan]")) +
                 t("lbSube", 58, 14, QStringLiteral("ŞUBE"), true) + t("Sube", 72, 30, QStringLiteral("[frxDBDataset1.SubeUnvan]"));
    // Positions are absolute, so for notes, which have no bank and branch texts, this part still
    // starts at 104 and the left side stays blank.
    grup2 += t("lbVade", 104, 12, QStringLiteral("VADE"), true) + t("Vade", 116, 20, QStringLiteral("[frxDBDataset1.Vade]")) +
             t("lbTutar", 138, 14, QStringLiteral("TUTAR"), true) + t("Tutar", 152, 24, QStringLiteral("[frxDBDataset1.Tutar]")) +
             t("lbPB", 178, 6, QStringLiteral("PB"), true) + t("PB", 184, 10, QStringLiteral("[frxDBDataset1.ParaBirimi]"));
    const QString grup3 = t("lbKesideci", 0, 22, QStringLiteral("KESİDECİ"), true) +
                          t("Kesideci", 22, 160, QStringLiteral("[frxDBDataset1.Kesideci]"));
    const QString basliklar = t("hBordroNo", 0, 22, QStringLiteral("BORDRO NO"), true) + t("hTarih", 22, 22, QStringLiteral("TARİH"), true) +
                              t("hTip", 44, 50, QStringLiteral("HAREKET TİPİ"), true) +
                              t("hGeldigi", 94, 50, QStringLiteral("GELDİĞİ HESAP"), true) +
                              t("hGittigi", 144, 50, QStringLiteral("GİTTİĞİ HESAP"), true);
    const QString satir = t("BordroNo", 0, 22, QStringLiteral("[frxDBDataset1.BordroNo]")) +
                          t("Tarih", 22, 22, QStringLiteral("[frxDBDataset1.Tarih]")) +
                          t("Tip", 44, 50, QStringLiteral("[frxDBDataset1.%1]").arg(tip)) +
                          t("Geldigi", 94, 50, QStringLiteral("[frxDBDataset1.GeldigiKartUnvan]")) +
                          t("Gittigi", 144, 50, QStringLiteral("[frxDBDataset1.GittigiKartUnvan]"));
    // Shifts a whole row by rewriting every top of 0, which works only once per row. The group
    // header stacks its rows at 0, 5, 10 and 17; at a height of 5 the column headings end at 22,
    // inside the band's 24.
    const auto kaydir = [](QString s, int top) {
        return s.replace(QStringLiteral("top=\"0\""), QStringLiteral("top=\"%1\"").arg(top));
    };
    // Document details and column headings form the group header, tied to BelgeNo, and each
    // movement is one line of the master band. A single arg() call inserts all parts, so their
    // contents are not searched for placeholders.
    return QStringLiteral(
               "<report><page size=\"A4\" orientation=\"portrait\" margins=\"10\" font=\"Arial\" font-size=\"7\">"
               "<band type=\"reportTitle\" height=\"12\"><text name=\"Baslik\" left=\"0\" top=\"0\" width=\"190\" "
               "height=\"8\" align=\"center\" bold=\"true\" size=\"12\">%1</text></band>"
               "<band type=\"groupHeader\" name=\"GroupHeader1\" condition=\"frxDBDataset1.BelgeNo\" height=\"24\">%2%3%4%5</band>"
               "<band type=\"masterData\" name=\"MasterData1\" dataset=\"frxDBDataset1\" height=\"5\">%6</band>"
               "</page></report>")
        .arg(m_cek ? QStringLiteral("ÇEK TARİHÇE") : QStringLiteral("SENET TARİHÇE"), grup, kaydir(grup2, 5), kaydir(grup3, 10),
             kaydir(basliklar, 17), satir);
}

} // namespace talvo
