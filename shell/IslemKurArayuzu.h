#pragma once
// A document's transaction rates (TL per USD, EUR and GBP) as the rate dialog reads and
// writes them: a document form offers this interface and the dialog finds the open form of
// its caller's kind through the screen registry.
namespace talvo {

class IslemKurArayuzu {
public:
    virtual ~IslemKurArayuzu() = default;
    virtual void islemKurlari(double& usd, double& eur, double& gbp) const = 0;
    virtual void islemKurlariniYaz(double usd, double eur, double gbp) = 0;
};

// The rates kept as the form's own fields, read and written as they are.
class IslemKurAlanlari : public IslemKurArayuzu {
public:
    double IslemKurUsd = 0, IslemKurEur = 0, IslemKurGbp = 0;

    void islemKurlari(double& usd, double& eur, double& gbp) const override
    {
        usd = IslemKurUsd;
        eur = IslemKurEur;
        gbp = IslemKurGbp;
    }
    void islemKurlariniYaz(double usd, double eur, double gbp) override
    {
        IslemKurUsd = usd;
        IslemKurEur = eur;
        IslemKurGbp = gbp;
    }
};

} // namespace talvo
