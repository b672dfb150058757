namespace studyfile {}
