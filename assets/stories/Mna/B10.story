page backdrop=story/backdrops/avenue speaker=Name_Drovik term=Story_Mna_B10
  prop companies/company10 x=-95 y=-135 scale=1.45
  figure drovik_standing worried x=110 y=-200 flip
  prop story/props/ring x=-5 y=40 scale=0.6
