page backdrop=story/backdrops/avenue speaker=Name_Friend term=Story_Mna_B6
  prop companies/company6 x=-90 y=-135 scale=1.45
  figure friend worried x=110 y=-185 scale=0.95 flip
  prop story/props/soup x=5 y=-188 scale=0.8
