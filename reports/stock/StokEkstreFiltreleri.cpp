/*
 * Creates the filter controls of a stock statement dialog, keeps them in step with their check
 * boxes and reads them into the selection for a run. filtreleriKur has to come first, because the
 * other methods work on the pointers it sets. At show, a dialog fills the lists, restores its
 * stored filters, calls chbTarihClick and applies the warehouse rights last. The priced flag given
 * at building decides which controls exist and which of them secim reads.
 */
#include "reports/stock/StokEkstreFiltreleri.h"

#include "core/Dm.h"
#include "core/StokHareketTurleri.h"
#include "platform/CheckCombo.h"
#include "platform/Guard.h"
#include "reports/stock/StokFiltreSecimi.h"
#include "reports/stock/StokHareketKaynagi.h"
#include "shell/ListeleDev.h"
#include "shell/OzellikListeleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace talvo {

void StokEkstreFiltreleri::filtreleriKur(QWidget* form, QWidget* kutu, bool fiyatli)
{
    m_fiyatli = fiyatli;
    // The helper lives only while the controls are built. Its callback passes on the edit
    // concerned, so one method can serve all the code edits.
    StokFiltreIzgarasi g(kutu, [this](QLineEdit* e) { EdtPropertiesButtonClick(e); });
    g.tarihSatiri(chbTarih, EdtTarih1, EdtTarih2);
    chbHareketTipi = g.kutu("chbHareketTipi", QStringLiteral("HareketTipi"));
    cbHareketTip = g.liste(QStringLiteral("cbHareketTip"), u',');
    for (const QString& kod : stokHareketSecimKodlari(fiyatli))
        cbHareketTip->addEntry(kod, stokHareketTuru(kod)->baslik);
    // A row built by hand has to move satir on itself, or the next row would land in the same grid
    // cells.
    ++g.satir;
    chbCins = g.kutu("chbCins", QStringLiteral("Cins"));
    cbCins = g.liste(QStringLiteral("cbCins"), u',');
    // Without an open database the list stays empty and the dialog is still built.
    if (Dm)
        for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    ++g.satir;
    chbDepoKod = g.kutu("chbDepoKod", QStringLiteral("DepoKod"));
    EdtDepoKod = g.secici("EdtDepoKod");
    cxLabel1 = new QLabel(kutu);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    g.izgara->addWidget(cxLabel1, g.satir, 3);
    ++g.satir;
    g.kodSatirlari({{&chbModelKod, "chbModelKod", "ModelKod", &EdtModelKod, "EdtModelKod"},
                    {&chbStokKod, "chbStokKod", "StokKod", &EdtStokKod, "EdtStokKod"},
                    {&chbCariNo, "chbCariNo", "CariNo", &EdtCariNo, "EdtCariNo"},
                    {&chbPartiNo, "chbPartiNo", "PartiNo", &EdtPartiNo, "EdtPartiNo"}});
    chbBarkodNo = g.kutu("chbBarkodNo", QStringLiteral("BarkodNo"));
    EdtBarkodNo = g.edit("EdtBarkodNo", 1, 2);
    ++g.satir;
    g.ozellikSatirlari(*this);
    if (fiyatli) {
        QLabel *lbFiltrePb = nullptr, *lbDokumPb = nullptr;
        g.fiyatSatirlari(chbDrm, cbDrm, lbFiltrePb, cb_FiltrePB, lbDokumPb, cb_DokumPB);
        // The loop below connects just the boxes in kutular, so chbDrm has to be added to follow
        // its clicks.
        g.kutular << chbDrm;
    }
    g.izgara->setRowStretch(g.satir, 1);
    // The form is the context object, so the connections end when it is destroyed.
    for (QCheckBox* c : std::as_const(g.kutular))
        form->connect(c, &QCheckBox::toggled, form, [this] { chbTarihClick(); });
    chbTarihClick();
}

void StokEkstreFiltreleri::chbTarihClick()
{
    // The table is rebuilt on each call from the current pointers. One box may drive several
    // controls, as chbTarih does with both dates. The two currency choices have no box and are
    // left alone.
    const QList<QPair<QCheckBox*, QList<QWidget*>>> baglar{
        {chbTarih, {EdtTarih1, EdtTarih2}}, {chbHareketTipi, {cbHareketTip}}, {chbCins, {cbCins}},
        {chbDepoKod, {EdtDepoKod}},         {chbModelKod, {EdtModelKod}},     {chbStokKod, {EdtStokKod}},
        {chbCariNo, {EdtCariNo}},           {chbPartiNo, {EdtPartiNo}},       {chbBarkodNo, {EdtBarkodNo}},
        {chbOk[0], {CbOk[0]}},              {chbOk[1], {CbOk[1]}},            {chbOk[2], {CbOk[2]}},
        {chbOk[3], {CbOk[3]}},              {chbOk[4], {CbOk[4]}},            {ChbTema, {CbTema}},
        {ChbSezon, {CbSezon}},              {Chbkategori, {CbKategori}},      {chbDrm, {cbDrm}},
    };
    // The plain statement has no chbDrm, so that entry is null and is skipped.
    for (const auto& [k, kontroller] : baglar)
        if (k)
            for (QWidget* w : kontroller)
                w->setEnabled(k->isChecked());
}

StokEkstreFiltreleri::Arama StokEkstreFiltreleri::arama(const QLineEdit* edit) const
{
    // The edit is recognised by its address. The result holds the query, the column to take the
    // value from and the column widths, so "100,250" gives kartno 100 and Unvan 250.
    if (edit == EdtDepoKod)
        return {stokDepoAramaSql(), QStringLiteral("DepoKod"), QStringLiteral("100")};
    if (edit == EdtCariNo)
        return {QStringLiteral("select kartno,Unvan From v_carihesaplar"), QStringLiteral("kartno"),
                m_fiyatli ? QStringLiteral("100,200") : QStringLiteral("100,250")};
    if (edit == EdtModelKod)
        return {QStringLiteral("select ModelKod,Unvan From sss_kr_modelkart"), QStringLiteral("ModelKod"),
                QStringLiteral("100,200")};
    // A lot number can occur in many movement rows; Distinct lists it once.
    if (edit == EdtPartiNo)
        return {QStringLiteral("select Distinct(PartiNo) as PartiNo From ") + stokHareketKaynagi(),
                QStringLiteral("PartiNo"), QStringLiteral("100")};
    if (edit == EdtStokKod)
        return {QStringLiteral("select StokKod,Unvan From sss_kr_stokkart"), QStringLiteral("StokKod"),
                QStringLiteral("150,250")};
    // An edit without a lookup, such as EdtBarkodNo, gets an empty sql, and
    // EdtPropertiesButtonClick then does nothing.
    return {};
}

void StokEkstreFiltreleri::EdtPropertiesButtonClick(QLineEdit* edit)
{
    const Arama a = arama(edit);
    if (!a.sql.isEmpty())
        ListeleDevAlana(edit, a.sql, a.alan, a.genislik);
}

void StokEkstreFiltreleri::listeleriDoldur(TDm& dm)
{
    guarded([&] { ozellikListeleriniDoldur(dm, CbOk, CbTema, CbSezon, CbKategori); });
}

void StokEkstreFiltreleri::depoYetkisi(TDm& dm)
{
    dm.setKartVisibleAndValue(EdtDepoKod, QStringLiteral("DEPO"), cxLabel1, cxLabel1);
    // Hidden after the call, which is handed this label, so that no state it leaves the label in
    // is seen.
    cxLabel1->hide();
}

StokEkstreSecimi StokEkstreFiltreleri::secim() const
{
    StokEkstreSecimi s;
    stokFiltreleriniAl(*this, s);
    // Unticking the box disables the edit but does not clear it, so its text counts only while the
    // box is checked.
    if (chbBarkodNo->isChecked())
        s.barkodNo = EdtBarkodNo->text();
    // These controls are null in the plain statement. The Drm codes are copied even when the box
    // is off; s.drm carries the box's state beside them.
    if (m_fiyatli) {
        s.drm = chbDrm->isChecked();
        s.drmKodlari = cbDrm->codes();
        s.filtrePB = cb_FiltrePB->checkedCodes();
        s.dokumPB = cb_DokumPB->currentText();
    }
    return s;
}

} // namespace talvo
