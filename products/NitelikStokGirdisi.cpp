// The wizard's two openers' snapshots of a model: the open model card and the stored model.
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/MaliyetSayfasi.h"
#include "products/ModelKart.h"
#include "products/ModelKartService.h"
#include "products/YeniNitelikStokService.h"

namespace talvo {

namespace {

// The model's row as the card edits it, on the snapshot; the accounts are the model's own
// (empty ones take the kind's default when the wizard shows).
NitelikStokGirdisi temel(const ModelKartVerisi& v)
{
    NitelikStokGirdisi g;
    g.cinsKod = v.cinskod;
    g.modelKod = v.modelkod;
    g.modelUnvan = v.unvan;
    g.resim = v.resim;
    g.seriAdet = v.seriadet;
    g.aktif = v.aktif;
    g.ok = v.ok;
    g.olcuBirimi = v.olcu_birimi;
    g.rafOmru = v.rafomru;
    g.asortiKalip = v.asortikalipno;
    g.yikamaTalimati = v.yikamatalimati;
    g.tema = v.tema;
    g.sezon = v.sezon;
    g.kategori = v.kategori;
    // ModelKartVerisi keeps alis, alis iskonto, satis, satis iskonto
    g.hesap[NitelikStokGirdisi::Alis] = v.hesap[0];
    g.hesap[NitelikStokGirdisi::AlisIskonto] = v.hesap[1];
    g.hesap[NitelikStokGirdisi::Satis] = v.hesap[2];
    g.hesap[NitelikStokGirdisi::SatisIskonto] = v.hesap[3];
    for (int i = 0; i < 5; ++i) {
        g.alisFiyat[i] = v.alisfiyat[i];
        g.satisFiyat[i] = v.satisfiyat[i];
        g.taksitFiyat[i] = v.taksitfiyat[i];
    }
    // the workstation's clock at the opening
    g.tarih = TDm::GetSqlDate();
    g.saat = TDm::GetSqlTime();
    return g;
}

QList<NitelikStokGirdisi::MaliyetSatiri> satirlar(const MemTable* t, bool oncelikli)
{
    QList<NitelikStokGirdisi::MaliyetSatiri> l;
    for (int r = 0; r < t->rowCount(); ++r) {
        NitelikStokGirdisi::MaliyetSatiri s;
        s.unsur = t->value(r, QStringLiteral("Unsur")).toString();
        s.kod = t->value(r, QStringLiteral("Kod")).toString();
        s.miktar = t->value(r, QStringLiteral("Miktar")).toDouble();
        s.bf = t->value(r, QStringLiteral("BF")).toDouble();
        s.pb = t->value(r, QStringLiteral("PB")).toString();
        s.oncelik = oncelikli && t->value(r, QStringLiteral("Oncelik")).toBool();
        l << s;
    }
    return l;
}

void maliyetAl(NitelikStokGirdisi& g, const MaliyetSayfasi& m)
{
    g.hamMadde = satirlar(m.mtHamMadde, true);
    g.yardimci = satirlar(m.mtYardimci, false);
    g.ambalaj = satirlar(m.mtAmbalaj, false);
    g.genelGider = satirlar(m.mtGenelGider, false);
    const MemTable* t = m.mtIstasyon;
    for (int r = 0; r < t->rowCount(); ++r)
        g.istasyonlar.append({t->value(r, QStringLiteral("SiraNo")).toInt(), t->value(r, QStringLiteral("Istasyon")).toString(),
                              t->value(r, QStringLiteral("PB")).toString(), t->value(r, QStringLiteral("Tutar")).toDouble(),
                              t->value(r, QStringLiteral("VFason")).toString()});
}

} // namespace

NitelikStokGirdisi NitelikStokGirdisi::modelKarttan(const TFModelKart& kart)
{
    const ModelKartVerisi v = kart.kartVerisi();
    NitelikStokGirdisi g = temel(v);
    // the card's own opening leaves the raw-material texts to its next save
    g.mmoHammadde.clear();
    g.mmoHammaddeEng.clear();
    maliyetAl(g, *kart.maliyet);
    for (int i = 0; i < 3; ++i)
        g.malTopTutar[i] = kart.maliyet->mal_toptutar[i];
    return g;
}

NitelikStokGirdisi NitelikStokGirdisi::kayittan(TDm& dm, const QString& modelKod)
{
    ModelKartService servis(dm);
    ModelKartVerisi v;
    if (!servis.modelOku(modelKod, v))
        throw NitelikStokRet(QStringLiteral("%1 Model Kartı Bulunamadı!").arg(modelKod));
    NitelikStokGirdisi g = temel(v);
    g.mmoHammadde = v.mmohammadde;
    g.mmoHammaddeEng = v.mmohammaddeeng;
    MaliyetSayfasi m;
    servis.KayitOkuMaliyet(v.modelkod, v.cinskod, m);
    maliyetAl(g, m);
    for (int i = 0; i < 3; ++i)
        g.malTopTutar[i] = v.mal_toptutar[i];
    return g;
}

} // namespace talvo
