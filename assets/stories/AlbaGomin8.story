page backdrop=story/backdrops/courtroom speaker=Alba07 term=Story_AlbaGomin8_1
  figure worker8 sad x=-90 y=-175 scale=0.9
  figure passerby sad x=130 y=-165 scale=0.7 flip

page backdrop=story/backdrops/rain speaker=Alba07 term=Story_AlbaGomin8_2
  figure worker8 cry x=-20 y=-345 scale=1.95

page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_AlbaGomin8_3
  figure drovik1 smile x=-120 y=-175 scale=0.9
  figure worker8 determined x=130 y=-175 scale=0.9 flip
  prop story/props/idea x=110 y=90 scale=0.7
