page backdrop=story/backdrops/gallery speaker=Name_Drovik term=Story_AlbaGomin2_1
  prop story/props/easel x=0 y=-160
  figure drovik1 worried x=-140 y=-180 scale=0.8
  figure worker2 shocked x=135 y=-180 scale=0.85 flip

page backdrop=story/backdrops/gloom speaker=Alba01 term=Story_AlbaGomin2_2
  figure worker2 cry x=0 y=-345 scale=1.95

page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_AlbaGomin2_3
  figure drovik1 smile x=-130 y=-175 scale=0.9
  prop story/props/easel x=30 y=-165 scale=0.8
  figure worker2 love x=125 y=-175 scale=0.9 flip
