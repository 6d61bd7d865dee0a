page backdrop=story/backdrops/avenue speaker=Name_Kid term=Story_Mna_B5
  prop companies/company5 x=70 y=-125 scale=1.5
  figure kid smug x=-135 y=-190 scale=0.9
  prop story/props/parcel x=-20 y=-195 scale=0.7
