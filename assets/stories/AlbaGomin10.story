page backdrop=story/backdrops/night_street speaker=Alba09 term=Story_AlbaGomin10_1
  figure worker10 worried x=100 y=-240 scale=1.3 flip
  figure drovik1 deadpan x=-145 y=-175 scale=0.8

page backdrop=story/backdrops/depot speaker=Alba09 term=Story_AlbaGomin10_2
  prop story/props/saucer x=-40 y=-110 scale=1.2
  figure guard deadpan x=-170 y=-180 scale=0.7
  figure worker10 cry x=140 y=-180 scale=0.85 flip

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_AlbaGomin10_3
  figure drovik1 smile x=-110 y=-175 scale=0.9
  figure worker10 love x=135 y=-175 scale=0.9 flip
