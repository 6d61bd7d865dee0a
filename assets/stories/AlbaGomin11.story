page backdrop=story/backdrops/saucer_cabin speaker=Alba10 term=Story_AlbaGomin11_1
  figure worker11 shocked x=-60 y=-175 scale=0.9
  prop story/props/books x=120 y=-178

page backdrop=story/backdrops/gloom speaker=Alba10 term=Story_AlbaGomin11_2
  figure worker11 cry x=0 y=-345 scale=1.95

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_AlbaGomin11_3
  figure drovik1 smile x=-115 y=-175 scale=0.9
  figure worker11 sad x=135 y=-175 scale=0.9 flip
  prop story/props/heart x=10 y=90 scale=0.5
