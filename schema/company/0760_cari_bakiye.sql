-- Each account's balance per currency over its live ledger rows of state 1 and 2 that are
-- not bounced, the figure the sales lookup shows. Kept by the ledger's own trigger in the
-- transaction that writes the row, so every writer keeps it and a lookup reads one row per
-- account instead of grouping the ledger at each opening.
CREATE TABLE om_hr_caribakiye (
  carino      VARCHAR(30) NOT NULL,
  bakiye_tl   DOUBLE PRECISION DEFAULT 0 NOT NULL,
  bakiye_usd  DOUBLE PRECISION DEFAULT 0 NOT NULL,
  bakiye_eur  DOUBLE PRECISION DEFAULT 0 NOT NULL,
  bakiye_gbp  DOUBLE PRECISION DEFAULT 0 NOT NULL,
  CONSTRAINT pk_om_hr_caribakiye PRIMARY KEY (carino)
);

SET TERM ^ ;

CREATE PROCEDURE om_caribakiye_ekle (carino VARCHAR(30), tl DOUBLE PRECISION, usd DOUBLE PRECISION,
  eur DOUBLE PRECISION, gbp DOUBLE PRECISION) AS
BEGIN
  IF (carino IS NULL) THEN
    EXIT;
  UPDATE om_hr_caribakiye SET bakiye_tl = bakiye_tl + :tl, bakiye_usd = bakiye_usd + :usd,
    bakiye_eur = bakiye_eur + :eur, bakiye_gbp = bakiye_gbp + :gbp WHERE carino = :carino;
  IF (ROW_COUNT = 0) THEN
  BEGIN
    INSERT INTO om_hr_caribakiye (carino, bakiye_tl, bakiye_usd, bakiye_eur, bakiye_gbp)
      VALUES (:carino, :tl, :usd, :eur, :gbp);
    -- another save made the account's first row meanwhile and committed it
    WHEN GDSCODE unique_key_violation DO
      UPDATE om_hr_caribakiye SET bakiye_tl = bakiye_tl + :tl, bakiye_usd = bakiye_usd + :usd,
        bakiye_eur = bakiye_eur + :eur, bakiye_gbp = bakiye_gbp + :gbp WHERE carino = :carino;
  END
END^

CREATE TRIGGER om_hr_carihareket_bakiye FOR om_hr_carihareket ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10 AS
BEGIN
  -- a change of the text or the rates leaves the balance as it was: no lock on its row
  IF (UPDATING AND new.carino IS NOT DISTINCT FROM old.carino AND new.silindi IS NOT DISTINCT FROM old.silindi
      AND new.drm IS NOT DISTINCT FROM old.drm AND new.karsiliksiz IS NOT DISTINCT FROM old.karsiliksiz
      AND new.dborc_tl IS NOT DISTINCT FROM old.dborc_tl AND new.dalacak_tl IS NOT DISTINCT FROM old.dalacak_tl
      AND new.dborc_usd IS NOT DISTINCT FROM old.dborc_usd AND new.dalacak_usd IS NOT DISTINCT FROM old.dalacak_usd
      AND new.dborc_eur IS NOT DISTINCT FROM old.dborc_eur AND new.dalacak_eur IS NOT DISTINCT FROM old.dalacak_eur
      AND new.dborc_gbp IS NOT DISTINCT FROM old.dborc_gbp AND new.dalacak_gbp IS NOT DISTINCT FROM old.dalacak_gbp) THEN
    EXIT;
  IF (NOT INSERTING) THEN
    IF (old.silindi = 0 AND old.drm IN ('1', '2') AND old.karsiliksiz = '0') THEN
      EXECUTE PROCEDURE om_caribakiye_ekle(old.carino,
        COALESCE(old.dalacak_tl, 0) - COALESCE(old.dborc_tl, 0), COALESCE(old.dalacak_usd, 0) - COALESCE(old.dborc_usd, 0),
        COALESCE(old.dalacak_eur, 0) - COALESCE(old.dborc_eur, 0), COALESCE(old.dalacak_gbp, 0) - COALESCE(old.dborc_gbp, 0));
  IF (NOT DELETING) THEN
    IF (new.silindi = 0 AND new.drm IN ('1', '2') AND new.karsiliksiz = '0') THEN
      EXECUTE PROCEDURE om_caribakiye_ekle(new.carino,
        COALESCE(new.dborc_tl, 0) - COALESCE(new.dalacak_tl, 0), COALESCE(new.dborc_usd, 0) - COALESCE(new.dalacak_usd, 0),
        COALESCE(new.dborc_eur, 0) - COALESCE(new.dalacak_eur, 0), COALESCE(new.dborc_gbp, 0) - COALESCE(new.dalacak_gbp, 0));
END^

SET TERM ; ^

INSERT INTO om_hr_caribakiye (carino, bakiye_tl, bakiye_usd, bakiye_eur, bakiye_gbp)
  SELECT carino, SUM(COALESCE(dborc_tl, 0) - COALESCE(dalacak_tl, 0)), SUM(COALESCE(dborc_usd, 0) - COALESCE(dalacak_usd, 0)),
         SUM(COALESCE(dborc_eur, 0) - COALESCE(dalacak_eur, 0)), SUM(COALESCE(dborc_gbp, 0) - COALESCE(dalacak_gbp, 0))
  FROM om_hr_carihareket
  WHERE silindi = 0 AND drm IN ('1', '2') AND karsiliksiz = '0' AND carino IS NOT NULL
  GROUP BY carino;
