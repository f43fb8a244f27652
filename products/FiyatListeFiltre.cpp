/*
 * Lays out the product filter, fills its tick lists from the database, turns the ticked boxes into
 * a FiyatListeFiltre and keeps the state of the widgets in an ini section. The object names given
 * in the constructor double as the ini keys, so renaming a widget drops its stored value. kaydet
 * and yukle find their widgets by type among the children instead of through the members, so a
 * named field added later is stored without further code. Ticks are stored as entry positions,
 * which ties yukle to the entries the combos hold when it runs.
 */
#include "products/FiyatListeFiltre.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/Settings.h"
#include "shell/ListeleDev.h"

#include <QAction>
#include <QGridLayout>

namespace talvo {

FiyatListeFiltrePaneli::FiyatListeFiltrePaneli(bool listeNoIle, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FiyatListeFiltre"));
    auto* g = new QGridLayout(this);
    int satir = 0;
    // Puts one filter row into the grid and moves `satir` on, so the order of the calls is the
    // order on screen. With a null `alan` the row has only its box. The field has to exist before
    // the call because it is placed here.
    const auto kutu = [&](const char* ad, const QString& baslik, QWidget* alan) {
        auto* c = new QCheckBox(baslik, this);
        c->setObjectName(QString::fromLatin1(ad));
        g->addWidget(c, satir, 0);
        if (alan)
            g->addWidget(alan, satir, 1);
        ++satir;
        return c;
    };
    const auto tik = [this](const QString& ad) {
        auto* c = new CheckCombo(this);
        c->setObjectName(ad);
        return c;
    };
    const auto edit = [this](const char* ad) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(ad));
        return e;
    };
    cbCins = tik(QStringLiteral("cbCins"));
    chbCins = kutu("chbCins", QStringLiteral("Cins"), cbCins);
    EdtModelKod = edit("EdtModelKod");
    chbModelKod = kutu("chbModelKod", QStringLiteral("ModelKod"), EdtModelKod);
    EdtStokKod = edit("EdtStokKod");
    chbStokKod = kutu("chbStokKod", QStringLiteral("StokKod"), EdtStokKod);
    for (int i = 0; i < 5; ++i) {
        CbOk[i] = tik(QStringLiteral("CbOk%1").arg(i + 1));
        // The temporary byte array lives until the whole call has ended, so the pointer from
        // constData() stays valid inside `kutu`. For i = 0 the names are CbOk1 and chbOk1.
        chbOk[i] = kutu(QStringLiteral("chbOk%1").arg(i + 1).toLatin1().constData(),
                        QStringLiteral("Özel Kod %1").arg(i + 1), CbOk[i]);
    }
    CbTema = tik(QStringLiteral("CbTema"));
    ChbTema = kutu("ChbTema", QStringLiteral("Tema"), CbTema);
    CbSezon = tik(QStringLiteral("CbSezon"));
    ChbSezon = kutu("ChbSezon", QStringLiteral("Sezon"), CbSezon);
    CbKategori = tik(QStringLiteral("CbKategori"));
    Chbkategori = kutu("Chbkategori", QStringLiteral("Kategori"), CbKategori);
    // Without `listeNoIle` both EdtListeNo and chbFiyatListe stay null, so code that touches them
    // has to test first, as filtre() does. The empty sql for EdtListeNo makes `arama` build the
    // statement with the user's rights.
    if (listeNoIle) {
        EdtListeNo = edit("EdtListeNo");
        chbFiyatListe = kutu("chbFiyatListe", QStringLiteral("ListeNo"), EdtListeNo);
        arama(EdtModelKod, QStringLiteral("select distinct modelkod as ModelKod, unvan as Unvan from sss_kr_modelkart"),
              QStringLiteral("ModelKod"), QStringLiteral("100,200"));
        arama(EdtStokKod, QStringLiteral("select distinct stokkod as StokKod, unvan as Unvan from sss_kr_stokkart"),
              QStringLiteral("StokKod"), QStringLiteral("150,250"));
        arama(EdtListeNo, {}, QStringLiteral("ListeNo"), QStringLiteral("50,150"));
    }
    chbModelBazli = kutu("chbModelBazli", QStringLiteral("Model Bazlı"), nullptr);
}

void FiyatListeFiltrePaneli::arama(QLineEdit* e, const QString& sql, const QString& alan, const QString& genislik)
{
    QAction* a = addLookupButton(e);
    a->setText(QStringLiteral("..."));
    // Captures by copy, since the string arguments are gone by the time the button is clicked. The
    // rights condition is built at each click, not when the panel is made.
    connectGuarded(a, &QAction::triggered, this, [=] {
        QString s = sql;
        // the lists the user may see, the number handed to the rights condition as text
        if (s.isEmpty())
            s = QStringLiteral("select ListeNo, Aciklama from (select listeno as ListeNo, aciklama as Aciklama, "
                               "cast(listeno as varchar(20)) as listenometin from sss_pr_basfiyatliste) where ") +
                Dm->GetFiyatListesiKartFiltre(QStringLiteral("listenometin"));
        QString sonuc;
        ListeleDevSecim(sonuc, s, alan, genislik, e->text());
        // The edit keeps its text unless AraOk reports a choice.
        if (Dm->AraOk)
            e->setText(sonuc);
    });
}

// An unticked box leaves its member without a value, even if the field still holds text or ticks.
// A ticked box with an empty field gives an empty value, which FiyatListeService::kosul skips as
// well, so both cases mean no restriction.
FiyatListeFiltre FiyatListeFiltrePaneli::filtre() const
{
    FiyatListeFiltre f;
    f.modelBazli = chbModelBazli->isChecked();
    if (chbCins->isChecked())
        f.cinsler = cbCins->checkedCodes();
    if (chbModelKod->isChecked())
        f.modelKod = EdtModelKod->text();
    if (chbStokKod->isChecked())
        f.stokKod = EdtStokKod->text();
    if (chbFiyatListe && chbFiyatListe->isChecked())
        f.listeNo = EdtListeNo->text();
    for (int i = 0; i < 5; ++i)
        if (chbOk[i]->isChecked())
            f.ozelKod[i] = CbOk[i]->checkedCodes();
    if (ChbTema->isChecked())
        f.tema = CbTema->checkedCodes();
    if (ChbSezon->isChecked())
        f.sezon = CbSezon->checkedCodes();
    if (Chbkategori->isChecked())
        f.kategori = CbKategori->checkedCodes();
    return f;
}

void FiyatListeFiltrePaneli::listeleriDoldur(bool cinsDahil)
{
    // Each value serves as code and as shown text, so checkedCodes() returns the very texts the
    // service compares with the card columns. Old entries are cleared first, so a second call does
    // not double them.
    const auto doldur = [](CheckCombo* c, const QString& sql, const QVariantMap& p = {}) {
        c->clearEntries();
        SqlQuery q = Dm->DbBaglanti.query(sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bind(it.key(), it.value());
        q.exec();
        while (q.next())
            c->addEntry(q.value(0).toString(), q.value(0).toString());
    };
    if (cinsDahil) {
        cbCins->clearEntries();
        // The loop is bounded by the code list; value(i) gives an empty name where the name list
        // is shorter, instead of reading past its end.
        for (qsizetype i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    }
    // The okno values run from 1 to 5 while the array starts at 0, so CbOk[0] shows the values
    // with okno 1.
    for (int i = 0; i < 5; ++i)
        doldur(CbOk[i], QStringLiteral("select distinct deger from sss_pr_ozelkod where okno = :n order by deger"),
               {{QStringLiteral("n"), i + 1}});
    doldur(CbTema, QStringLiteral("select distinct unvan from sss_pr_tema order by unvan"));
    doldur(CbSezon, QStringLiteral("select distinct unvan from sss_pr_sezon order by unvan"));
    doldur(CbKategori, QStringLiteral("select distinct unvan from sss_pr_kategori order by unvan"));
}

QString FiyatListeFiltrePaneli::raporIniYolu()
{
    // The user name becomes part of a file name, hence safeFileName.
    return Paths::dataFolder() + QStringLiteral("Rapor") + Paths::safeFileName(Dm->glbKullaniciAdi) +
           QStringLiteral(".ini");
}

QList<QCheckBox*> FiyatListeFiltrePaneli::kutular() const
{
    return findChildren<QCheckBox*>();
}

QList<CheckCombo*> FiyatListeFiltrePaneli::tikListeleri() const
{
    return findChildren<CheckCombo*>();
}

void FiyatListeFiltrePaneli::kaydet(const QString& bolum) const
{
    IniFile ini(raporIniYolu());
    for (QCheckBox* c : kutular())
        ini.writeString(bolum, c->objectName(), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The search also goes into nested widgets, so a line edit that sits directly in a CheckCombo
    // is left out here; the combos are stored by the next loop.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !qobject_cast<CheckCombo*>(e->parent()))
            ini.writeString(bolum, e->objectName(), e->text());
    // Stores positions, each with a leading comma: ticks on the first and fourth entries give
    // ",0,3". With no ticks an empty string is written, which replaces an earlier selection.
    for (CheckCombo* c : tikListeleri()) {
        QString s;
        for (int i = 0; i < c->entryCount(); ++i)
            if (c->isChecked(c->entryCode(i)))
                s += QLatin1Char(',') + QString::number(i);
        ini.writeString(bolum, c->objectName(), s);
    }
}

void FiyatListeFiltrePaneli::yukle(const QString& bolum)
{
    const IniFile ini(raporIniYolu());
    // A key that is not in the file leaves the widget as it is, so the first use starts with the
    // defaults.
    for (QCheckBox* c : kutular())
        if (ini.valueExists(bolum, c->objectName()))
            c->setChecked(ini.readString(bolum, c->objectName()) == QLatin1String("1"));
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && ini.valueExists(bolum, e->objectName()))
            e->setText(ini.readString(bolum, e->objectName()));
    for (CheckCombo* c : tikListeleri()) {
        // SkipEmptyParts removes the empty piece before the leading comma: ",0,3" becomes "0" and
        // "3".
        const QStringList sira = ini.readString(bolum, c->objectName()).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& s : sira) {
            bool ok = false;
            const int i = s.toInt(&ok);
            // Text that is no number and positions outside the present entries are passed over.
            // Ticks are only set here, never taken away.
            if (ok && i >= 0 && i < c->entryCount())
                c->setChecked(c->entryCode(i), true);
        }
    }
}

} // namespace talvo
