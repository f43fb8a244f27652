/*
 * Reads and records the picture paths per model and colour, and sends the files to the web host by
 * FTP. `yukle` first commits the paths and only then uploads, so a failed transfer does not undo
 * the records. Its result has one entry per file, with the error text or nothing.
 */
#include "marketplace/StokResimService.h"

#include "core/Dm.h"
#include "core/FtpHedef.h"
#include "marketplace/KartYazici.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "shell/LoginService.h"

#include <QFileInfo>

namespace talvo {

// Colour is column 0 and slot n is column n; `oku` and `yukle` both address cells by that
// position.
void StokResimService::alanlar(MemTable& mt)
{
    if (mt.fieldCount() > 0)
        return;
    mt.addField(QStringLiteral("Renk"));
    for (int i = 1; i <= 6; ++i)
        mt.addField(QStringLiteral("Resim%1").arg(i));
}

void StokResimService::oku(const QString& modelKod, MemTable& mt)
{
    alanlar(mt);
    // Colours come from the stock cards, so one without recorded pictures still gets a row with
    // empty slots. A null colour is read as an empty one.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select r.renk, p.resim1, p.resim2, p.resim3, p.resim4, p.resim5, p.resim6 from "
        "(select distinct coalesce(nitelikveri1, '') renk from sss_kr_stokkart where modelkod = :m) r "
        "left join sss_kr_renkpy p on p.modelkod = :m and p.renk = r.renk order by r.renk"));
    q.bind(QStringLiteral("m"), modelKod).exec();
    mt.clear();
    mt.beginUpdate();
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < 7; ++i)
            r << q.value(i).toString();
        mt.appendRow(r);
    }
    mt.endUpdate();
}

QString StokResimService::klasor(const QString& ikinciUnvan)
{
    return QStringLiteral("public_html/resimler/") + Paths::safeFileName(ikinciUnvan);
}

// The local name gives only the suffix, from its first dot on: model "M10", colour "Mavi", slot 2
// and "on.jpg" make "M10Mavi2.jpg" before `safeFileName`.
QString StokResimService::uzakAd(const QString& modelKod, const QString& renk, int slot, const QString& yerelDosya)
{
    const QString ad = QFileInfo(yerelDosya).fileName();
    const qsizetype nokta = ad.indexOf(u'.');
    const QString sonEk = nokta >= 0 ? ad.mid(nokta) : QString();
    return Paths::safeFileName(modelKod + renk + QString::number(slot) + sonEk);
}

QList<StokResimService::Yukleme> StokResimService::yukle(const QString& modelKod, const MemTable& mt, const Adim& adim)
{
    const QString unvan = m_dm.glbFirmaunvan2.trimmed();
    // Checked before anything is deleted, since the remote folder is named after this title.
    if (unvan.isEmpty())
        throw KartReddi(QStringLiteral("Firma Unvan Boş Olamaz!"));
    m_dm.writeTransaction([&] {
        KartYazici y(m_dm.DbWrite);
        y.calistir(QStringLiteral("delete from sss_kr_renkpy where modelkod = :m"), {{QStringLiteral("m"), modelKod}});
        for (int r = 0; r < mt.rowCount(); ++r) {
            QVariantMap s{{QStringLiteral("modelkod"), modelKod}, {QStringLiteral("renk"), mt.value(r, 0).toString()}};
            for (int i = 1; i <= 6; ++i)
                s.insert(QStringLiteral("resim%1").arg(i), mt.value(r, i).toString());
            y.ekle(QStringLiteral("sss_kr_renkpy"), s);
        }
    });

    QList<Yukleme> l;
    for (int r = 0; r < mt.rowCount(); ++r)
        for (int i = 1; i <= 6; ++i) {
            const QString yerel = mt.value(r, i).toString();
            if (!yerel.trimmed().isEmpty())
                l.append({yerel, uzakAd(modelKod, mt.value(r, 0).toString(), i, yerel), {}});
        }
    FtpHedef h = FtpHedef::adresten(glbOturum.glbWebHost);
    // The setting can only switch TLS on; it does not clear what the address already asked for.
    if (InstallSettings::instance().webFtpTls())
        h.tls = true;
    h.klasor = klasor(unvan);
    h.kullanici = glbOturum.glbWebUsername;
    h.parola = glbOturum.glbWebPassword;
    bool vazgecildi = false;
    for (int k = 0; k < l.size(); ++k) {
        // Asked before each file until the first refusal. With five files and a refusal at `k` =
        // 2, files 0 and 1 have been tried and 2 to 4 are marked as given up.
        if (!vazgecildi && adim && !adim(k, int(l.size())))
            vazgecildi = true;
        l[k].hata = vazgecildi ? QStringLiteral("Vazgeçildi.") : h.gonder(l[k].yerel, l[k].uzak);
    }
    return l;
}

} // namespace talvo
