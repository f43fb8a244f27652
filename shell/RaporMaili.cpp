/*
 * Asks for an address, has the caller's writer produce the attachment, and sends it through TDm.
 * The questions and the address check come first, so a refusal costs no export. The Report
 * overload only supplies a writer and shares the rest.
 */
#include "shell/RaporMaili.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "platform/report/Report.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace talvo {

// The "@" may be neither first nor last: "a@b" passes, "@b" and "a@" fail. Blanks at the ends fail
// too, so callers trim first.
bool tekMailAdresi(const QString& adres)
{
    static const QString kAyiricilar = QStringLiteral(" \t\r\n,;");
    for (QChar c : adres)
        if (kAyiricilar.contains(c))
            return false;
    const qsizetype at = adres.indexOf(u'@');
    return adres.count(u'@') == 1 && at > 0 && at < adres.size() - 1;
}

bool raporMailiGonder(TDm& dm, const RaporMaili& m, const std::function<QString(const QString&)>& yaz)
{
    if (m.sor && !Dialogs::askYesNo(kMailSorusu, QStringLiteral("Uyarı")))
        return false;
    const std::optional<QString> adres = Dialogs::inputQuery(QStringLiteral("Mail"), QStringLiteral("Mail Giriniz"), m.oneri);
    // No value means cancel; an address of blanks counts as empty. With tekAdres set, an empty
    // address let through here is still refused by the next check.
    if (!adres || (adres->trimmed().isEmpty() && !m.bosAdresGider))
        return false;
    if (m.tekAdres && !tekMailAdresi(adres->trimmed())) {
        Dialogs::showMessage(QStringLiteral("Tek bir mail adresi giriniz: %1").arg(*adres));
        return false;
    }
    // a folder of this mail only: one user's attachment never goes out with another's mail,
    // and nothing of it stays behind
    const QString veri = dm.VeriYolu.isEmpty() ? Paths::dataFolder() : dm.VeriYolu;
    // The destructor deletes the folder on every return or throw, so this object must outlive the
    // sending, which reads the attachment by path. No separator is added, so veri has to end with
    // one.
    QTemporaryDir klasor(veri + QStringLiteral("raporMail-XXXXXX"));
    if (!klasor.isValid())
        throw Error(QStringLiteral("Mail eki için geçici klasör açılamadı: %1").arg(veri));
    const QString uzanti = m.uzanti.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0 ? QStringLiteral("xlsx") : m.uzanti;
    // The path returned by yaz counts, not the one proposed, since a writer may change the name.
    const QString dosya = yaz(klasor.path() + u'/' + Paths::safeFileName(m.ad) + u'.' + uzanti);
    if (!QFileInfo(dosya).isFile())
        throw Error(QStringLiteral("Mail eki yazılamadı: %1").arg(dosya));
    dm.MesajTokenKaydet();
    TDm::MailIleti ileti;
    ileti.alici = adres->trimmed();
    ileti.konu = QStringLiteral("# %1:%2 #").arg(m.ad).arg(m.belgeNo);
    ileti.govdeHtml = QStringLiteral("<br><br>%1 Ekte Bilgilerinize Sunulmuştur.<br><br>İyi calismalar").arg(m.ad.toHtmlEscaped());
    ileti.ekler << dosya;
    QString neden;
    const bool gitti = dm.MailIletiGonder(ileti, &neden);
    if (gitti)
        Dialogs::showMessage(QStringLiteral("Mail Gönderildi!"));
    else
        Dialogs::showMessage(failureText(QStringLiteral("Mail Gönderme Başarısız!"), Error(neden, QStringLiteral("ESmtpError"))));
    return gitti;
}

bool raporMailiGonder(TDm& dm, const RaporMaili& m, report::Report& r)
{
    // Any extension other than "pdf" gives a workbook. Capturing by reference is enough because
    // the writer runs before the outer call returns.
    return raporMailiGonder(dm, m, [&r, &m](const QString& yol) {
        if (m.uzanti.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
            r.exportPdf(yol);
            return yol;
        }
        return r.exportXlsx(yol);
    });
}

} // namespace talvo
