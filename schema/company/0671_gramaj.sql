-- Net weight of one piece per model and raw-material element, with the four inputs it came from.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_GRAMAJ')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_gramaj (
      modelkod  VARCHAR(50) NOT NULL,
      unsur     VARCHAR(50) NOT NULL,
      en        DOUBLE PRECISION DEFAULT 0,
      boy       DOUBLE PRECISION DEFAULT 0,
      gr        DOUBLE PRECISION DEFAULT 0,
      isadedi   DOUBLE PRECISION DEFAULT 0,
      netgr     DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_sss_kr_gramaj PRIMARY KEY (modelkod, unsur))';
END^

SET TERM ; ^
