-- The sales results and the monthly sales: the account view gains the quantity limit, every
-- company starts with the continents, and countries and provinces take their continent and
-- country keys where their own texts name them. Rows already there are never changed.

CREATE OR ALTER VIEW v_carihesaplar (kartno, kebir, unvan, vergino, sadakatkartno, onmhshesapno, defaultpb,
                                     bakiyelimiti, ceklimiti, siparislimiti, email, cepno, aktif, mstip,
                                     yetkili, adres, telno, vergidaire, il, semt, ulke, facebook, instagram,
                                     twitter, musteritemsilcisi, satistemsilcisi, karsiliksizlimiti,
                                     toplamlimit, adetlimit) AS
  SELECT CASE kebir WHEN '120' THEN 'M' WHEN '320' THEN 'S' ELSE '' END || kartno, kebir, unvan, vergino,
         sadakatkartno, onmhshesapno, defaultpb, bakiyelimiti, ceklimiti, siparislimiti, email, cepno,
         COALESCE(aktif, 1), mstip, yetkili, adres, telno, vergidaire, il, semt, ulke, facebook, instagram,
         twitter, musteritemsilcisi, satistemsilcisi, karsiliksizlimiti, toplamlimit, adetlimit
  FROM om_kr_mskart;

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE i INTEGER;
  DECLARE ad VARCHAR(100);
  DECLARE enBuyuk INTEGER;
BEGIN
  -- a continent is added only where neither its number nor its name is taken
  i = 1;
  WHILE (i <= 7) DO
  BEGIN
    ad = DECODE(i, 1, 'Avrupa', 2, 'Asya', 3, 'Afrika', 4, 'Kuzey Amerika', 5, 'Güney Amerika', 6, 'Okyanusya',
                'Antarktika');
    IF (NOT EXISTS (SELECT 1 FROM sss_kr_kitatanim WHERE id = :i OR UPPER(adi) = UPPER(:ad))) THEN
      INSERT INTO sss_kr_kitatanim (id, adi) VALUES (:i, :ad);
    i = i + 1;
  END
  -- numbers drawn later follow the seeded ones
  SELECT MAX(id) FROM sss_kr_kitatanim INTO :enBuyuk;
  IF (enBuyuk IS NOT NULL) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_kitatanim ALTER COLUMN id RESTART WITH ' || enBuyuk;
END^

SET TERM ; ^

-- a province names its country in its text; its continent is that country's
UPDATE sss_kr_iltanim it
  SET ulkeid = (SELECT MIN(uk.id) FROM sss_kr_ulketanim uk
                WHERE UPPER(uk.adi) = UPPER(TRIM(it.ulke)) OR UPPER(uk.unvan) = UPPER(TRIM(it.ulke)))
  WHERE it.ulkeid IS NULL AND TRIM(COALESCE(it.ulke, '')) <> '';
UPDATE sss_kr_iltanim it
  SET kitaid = (SELECT uk.kitaid FROM sss_kr_ulketanim uk WHERE uk.id = it.ulkeid)
  WHERE it.kitaid IS NULL AND it.ulkeid IS NOT NULL;
