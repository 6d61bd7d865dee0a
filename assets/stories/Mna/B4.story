page backdrop=story/backdrops/rain speaker=Name_Drovik term=Story_Mna_B4
  prop companies/company4 x=90 y=-135 scale=1.4
  prop story/props/umbrella x=-110 y=-30 scale=1.1
  figure drovik_standing happy x=-115 y=-185 scale=0.8
