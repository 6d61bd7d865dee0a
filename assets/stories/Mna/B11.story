page backdrop=story/backdrops/avenue term=Story_Mna_B11
  prop companies/company11 x=70 y=-135 scale=1.5
  figure drovik1 smug x=-130 y=-185 scale=0.85
