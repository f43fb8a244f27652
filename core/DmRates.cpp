// Exchange-rate lookups of the data module and the missing-rate question.
#include "core/Dm.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"

namespace talvo {

namespace {

constexpr int kKurlarFormu = 173100;

bool isBaseCode(const QString& pb)
{
    return pb == QLatin1String("TL") || pb == QLatin1String("YTL");
}

// The stored selling rate of a day and currency. A row without a positive rate counts as
// missing: it would otherwise divide by zero or post amounts as nothing.
bool storedRate(TDm& dm, const QDate& tarih, const QString& pb, double* out)
{
    if (!tarih.isValid())
        return false;
    const QVariant v =
        dm.DbBaglanti.scalar(QStringLiteral("Select SatisKur From Kurlar Where Tarih=:Tarih and ParaBirimi=:ParaBirimi"),
                             {{QStringLiteral("Tarih"), tarih}, {QStringLiteral("ParaBirimi"), pb}});
    if (!v.isValid() || v.isNull())
        return false;
    const double r = v.toDouble();
    if (!(r > 0))
        return false;
    *out = r;
    return true;
}

// Define the rate now, or stop: the user with the rates screen's right is asked (and may
// ask again after the screen closes without the rate); anyone else is told and stopped.
double askForRate(TDm& dm, const QString& datePart, const QString& pb, const std::function<bool(double*)>& lookAgain)
{
    const QString head = datePart + QStringLiteral(" Tarihli ") + pb + QStringLiteral(" Kuru Tanımlı Değil.");
    const QString refusal = head + QStringLiteral(" Lütfen Kurlar girildikten sonra tekrar deneyiniz.");
    // No box inside a write transaction: the save shows this after its rollback.
    if (dm.DbWrite.inTransaction())
        throw Error(refusal);
    if (!dm.YetkisiVarmi(dm.glbKullaniciAdi, kKurlarFormu)) {
        Dialogs::showMessage(refusal);
        throw Abort();
    }
    for (;;) {
        if (!Dialogs::askYesNo(head + QStringLiteral(" Tanımlamak İstermisiniz?")))
            throw Abort();
        if (!TDm::onKurlarEkrani) {
            Dialogs::showMessage(refusal);
            throw Abort();
        }
        TDm::onKurlarEkrani();
        dm.KurListTemizle();
        double r = 0;
        if (lookAgain(&r))
            return r;
    }
}

double positiveListRate(const QStringList& list, int pos)
{
    try {
        return fmt::readStoredNumber(list.value(pos));
    } catch (const ConvertError&) {
        return 0;
    }
}

} // namespace

double TDm::KurBul(const QDate& pTarih, const QString& pPB)
{
    if (isBaseCode(pPB))
        return 1;
    if (!pTarih.isValid())
        throw Error(QStringLiteral("Kur tarihi geçersiz."));
    double r = 0;
    if (storedRate(*this, pTarih, pPB, &r))
        return r;
    return askForRate(*this, fmt::dateToStr(pTarih), pPB,
                      [&](double* out) { return storedRate(*this, pTarih, pPB, out); });
}

double TDm::TarihKur(const QString& pPB, const QDate& pTarih)
{
    // Its callers divide by the result: the base currency is 1, never 0.
    return KurBul(pTarih, pPB);
}

double TDm::GetKurList(const QString& pTarihPB)
{
    if (pTarihPB.contains(QLatin1String("TL")))
        return 1;
    // The first entry of the key counts, whatever letter case it was stored in.
    for (qsizetype i = 0; i < SLKurList_TarihPB.size(); ++i) {
        if (SLKurList_TarihPB[i].compare(pTarihPB, Qt::CaseInsensitive) != 0)
            continue;
        const double r = positiveListRate(SLKurList_Deger, int(i));
        if (r > 0)
            return r;
        break;
    }
    const qsizetype at = pTarihPB.indexOf(QLatin1Char('@'));
    const QString datePart = at < 0 ? pTarihPB : pTarihPB.left(at);
    if (datePart.contains(QLatin1Char(' ')))
        return 0;
    if (pTarihPB.size() != 14)
        return 1;
    const QString pb = pTarihPB.mid(at + 1, 3);
    QDate tarih;
    try {
        tarih = fmt::strToDate(datePart);
    } catch (const ConvertError&) {
    }
    // Rates found in the table join the list, so a report asks the database once per key.
    const auto lookUp = [&](double* out) {
        if (!storedRate(*this, tarih, pb, out))
            return false;
        SLKurList_TarihPB << pTarihPB;
        SLKurList_Deger << fmt::floatToStr(*out);
        return true;
    };
    double r = 0;
    if (lookUp(&r))
        return r;
    return askForRate(*this, datePart, pb, lookUp);
}

void TDm::KurListTemizle()
{
    SLKurList_TarihPB.clear();
    SLKurList_Deger.clear();
}

int TDm::GetParaBirimiSiraNoList(const QString& pPB) const
{
    int result = 0;
    for (int i = 0; i < SLParaBirimleri.size(); ++i)
        if (SLParaBirimleri[i] == pPB)
            result = i;
    return result;
}

void TDm::FillDokumDeger(const QString& pOrjinalPB, double pOrjinalBF, double pMiktar, const QString& pTarih,
                         const QString& pDokumPB, const QStringList& pSLIslemKur, double& vpKur, double& vpBF,
                         double& vpTutar)
{
    const double base = Round5(pMiktar * pOrjinalBF);
    double converted = base;
    double factor = 1;
    if (pOrjinalPB != pDokumPB) {
        // Realised production cost (FLGOZELICMAL 2) is valued like the movements.
        const int kind = FLGOZELICMAL == 1 ? MetaKartKurTipi : MetaHareketRaporKurTipi;
        const auto rate = [&](const QString& pb, int pos) -> double {
            if (pos == 0)
                return 1;
            double r = 0;
            switch (kind) {
            case 0: r = positiveListRate(pSLIslemKur, pos); break;
            case 1:
            case 4: r = GetKurList(pTarih + QLatin1Char('@') + pb); break;
            case 2: r = GetKurList(fmt::dateToStr(GetSqlDate()) + QLatin1Char('@') + pb); break;
            case 3: r = positiveListRate(glbSLSabitKur, pos); break;
            default: throw Error(QStringLiteral("Tanımsız kur tipi: %1").arg(kind));
            }
            if (!(r > 0))
                throw Error(pb + QStringLiteral(" Kuru Tanımlı Değil."));
            return r;
        };
        const int posOrjinal = GetParaBirimiSiraNoList(pOrjinalPB);
        const int posDokum = GetParaBirimiSiraNoList(pDokumPB);
        const double rOrjinal = rate(pOrjinalPB, posOrjinal);
        const double rDokum = rate(pDokumPB, posDokum);
        const double inTL = posOrjinal == 0 ? base : Round5(rOrjinal * base);
        converted = posDokum == 0 ? inTL : inTL / rDokum;
        factor = base != 0 ? converted / base : rOrjinal / rDokum;
    }
    vpTutar = converted;
    vpBF = pMiktar != 0 ? converted / pMiktar : pOrjinalBF * factor;
    vpKur = factor;
}

} // namespace talvo
